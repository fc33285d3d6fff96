// Saving a page and beginning the next, the page map's moves and links, copy and paste,
// and saving the shown picture.
#include <algorithm>
#include <fstream>

#include "editor/core/ScriptEditor.h"
#include "story/CommandLines.h"
#include "story/Cp932.h"
#include "story/PageFile.h"
#include "story/StoryFileNames.h"

namespace editor {

namespace fs = std::filesystem;

namespace {
using story::CommandKind;

// Shown by copyScript() when the page holds a Text or Select command; the copy is then refused and
// the clipboard keeps its old contents.
constexpr const char* kCopyRefused =
    "スクリプトに、「文字表示(Text)」又は「選択肢(Select)」命令がある場合にはコピーできません。";
constexpr const char* kCopyCaption = "注意";
constexpr const char* kOverwriteQuestion = "そのファイルはすでに存在します。上書きしますか？";
constexpr const char* kOverwriteCaption = "確認";
constexpr const char* kBadImageName = "その名前ではファイルを作成できません。";

// Pages of the map are in columns of ten; a page that opens a column widens the map.
constexpr std::int32_t kPagesPerColumn = 10;

// Used only to decide whether to ask before replacing a file. A directory, or a file that cannot
// be opened, counts as absent. A file that cannot be opened is therefore replaced without a
// question.
bool opensForReading(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && std::ifstream(path, std::ios::binary).is_open();
}
}  // namespace

// Leaves the page with only its "new" slot: one line " " with block -1, plus one spare block.
// Every page this file builds ends in that slot, and lines and blockIndices keep the same length.
void ScriptEditor::emptyPage() {
    data_.lines = {" "};
    data_.blockIndices = {-1};
    data_.blocks = {story::TextBlock{}};
}

// A page without commands is neither saved nor left. The new slot at the end of the lines is never
// written, so a page of three commands plus the slot saves three commands.
void ScriptEditor::savePageAndBeginNext(EditOutcome& out) {
    if (!data_.pageHasCommands()) {
        return;
    }
    // The entry's links must match the lines before the page and the project are written.
    UpdatePageLinks(-1);
    story::PageScript script;
    script.page = data_.currentPageNumber();
    for (std::size_t i = 0; i + 1 < data_.lines.size(); ++i) {
        script.commands.push_back(
            {data_.lines[i], story::commandKindOf(data_.lines[i]), data_.blockIndices[i]});
    }
    script.blocks = data_.blocks;
    const auto sink = [this](const std::string& text) { report(text, kEditorCaption); };
    if (story::savePage(folder(), script, sink) == story::PageWriteStatus::Failed) {
        // The page stays shown with its edits, so the author loses nothing and can retry.
        out.redrawPreview = true;
        return;
    }
    // True when the saved page was the last entry of the table. A new entry is then added;
    // otherwise the editor moves to the table's last page.
    const bool appended =
        data_.currentPage == static_cast<std::int32_t>(data_.project.pages.size()) - 1;
    if (appended) {
        AppendPage();
    } else {
        data_.currentPage = static_cast<std::int32_t>(data_.project.pages.size()) - 1;
    }
    emptyPage();
    out.rebuildList = -1;
    out.redrawPageMap = true;
    // The map scrolls back only when the added page's number is a multiple of ten, i.e. when it
    // opens a new column of the map.
    out.resetPageMapScroll = appended && data_.currentPageNumber() % kPagesPerColumn == 0;
    (void)story::writeProject(folder(), data_.project, sink);
    out.clearPreview = true;
    out.redrawPreview = true;
    pageReplaced();
}

EditOutcome ScriptEditor::onPageMap(std::int32_t action, std::int32_t first, std::int32_t second) {
    EditOutcome out;
    if (action == kGoToPage) {
        goToPage(first, out);
    } else if (action == kLinkPages) {
        linkPages(first, second, out);
    }
    return out;
}

// `number` is a page number, not an index; numbers outside the table are ignored. The table's last
// entry is the page being begun, so it is shown empty instead of being read from disk.
void ScriptEditor::goToPage(std::int32_t number, EditOutcome& out) {
    const std::int32_t index = number - story::kFirstPage;
    const auto count = static_cast<std::int32_t>(data_.project.pages.size());
    if (index < 0 || index >= count) {
        return;
    }
    data_.currentPage = index;
    out.hideDialogs = true;
    out.paletteRequest = kNoRequest;
    out.rebuildList = -1;
    out.redrawPageMap = true;
    if (index == count - 1) {
        emptyPage();
        out.clearPreview = true;
        out.redrawPreview = true;
    } else {
        const auto sink = [this](const std::string& text) { report(text, kEditorCaption); };
        const story::PageReadResult read =
            story::readPage(folder(), number, story::Reader::Editor, sink);
        data_.lines.clear();
        data_.blockIndices.clear();
        for (const story::ScriptCommand& command : read.script.commands) {
            data_.lines.push_back(command.line);
            data_.blockIndices.push_back(command.block);
        }
        // Restores the trailing new slot and a spare block, which the file on disk does not hold.
        data_.lines.emplace_back(" ");
        data_.blockIndices.push_back(-1);
        data_.blocks = read.script.blocks;
        data_.blocks.emplace_back();
        out.renderPage = true;
    }
    pageReplaced();
}

void ScriptEditor::linkPages(std::int32_t from, std::int32_t to, EditOutcome& out) {
    const auto sink = [this](const std::string& text) { report(text, kEditorCaption); };
    const story::LinkStatus linked = story::linkPage(folder(), from, to, data_.project, sink);
    if (linked == story::LinkStatus::Linked && from == data_.currentPageNumber()) {
        // The shown page gets the same Next, so saving it later keeps the link; so does the
        // page an open dialog's cancel goes back to. One that already leads there keeps one.
        const std::string next = story::formatCommand(story::NextCommand{to, 0});
        // Adds the Next in the new slot's place unless the page already has the very same line.
        if (std::find(data_.lines.begin(), data_.lines.end(), next) == data_.lines.end())
            InsertLine(newSlot(), next);
        const bool startHasIt = std::find(editStart_.lines.begin(), editStart_.lines.end(), next) !=
                                editStart_.lines.end();
        // An empty editStart_ means no dialog has an open edit. Otherwise the Next goes just
        // before its last line, which is that snapshot's new slot.
        if (!editStart_.lines.empty() && !startHasIt) {
            const auto at = static_cast<std::ptrdiff_t>(editStart_.lines.size()) - 1;
            editStart_.lines.insert(editStart_.lines.begin() + at, next);
            editStart_.blockIndices.insert(editStart_.blockIndices.begin() + at, -1);
        }
        out.rebuildList = -1;
    }
    out.redrawPageMap = true;
    out.renderPage = true;
    (void)story::writeProject(folder(), data_.project, sink);
    // The link may have changed the shown page's entry, which is on disk now: an open
    // dialog's cancel must not take it back.
    editStart_.entry = snapshot(-1).entry;
}

EditOutcome ScriptEditor::copyScript() {
    EditOutcome out;
    if (!data_.pageHasCommands()) {
        return out;
    }
    // Copies the lines as they are, including the trailing new slot, so count is the number of
    // commands plus one.
    for (const std::string& line : data_.lines) {
        const CommandKind kind = story::commandKindOf(line);
        if (kind == CommandKind::Text || kind == CommandKind::Select) {
            report(kCopyRefused, kCopyCaption);
            return out;
        }
    }
    data_.clipboard.lines = data_.lines;
    data_.clipboard.blockIndices = data_.blockIndices;
    data_.clipboard.count = static_cast<std::int32_t>(data_.lines.size());
    return out;
}

EditOutcome ScriptEditor::pasteScript(std::int32_t selectedLine) {
    EditOutcome out;
    const ScriptClipboard& clipboard = data_.clipboard;
    if (!clipboard.holdsLines()) {
        return out;
    }
    // Ends any dialog's open edit first, so the paste becomes an undo step of its own.
    abandonOpenEdit();
    // A selection outside 0 .. newSlot() pastes in front of the new slot, i.e. at the end of the
    // commands.
    const std::int32_t s =
        (selectedLine < 0 || selectedLine > newSlot()) ? newSlot() : selectedLine;
    const auto m = static_cast<std::size_t>(clipboard.count);
    // The clipboard's last line is its new slot and is not pasted. Example: count 3 (two commands
    // plus the slot) pasted at s = 0 inserts lines at 0 and 1.
    const std::size_t pasted = std::min(m, clipboard.lines.size()) - 1;
    for (std::size_t i = 0; i < pasted; ++i) {
        const auto at = static_cast<std::ptrdiff_t>(s) + static_cast<std::ptrdiff_t>(i);
        data_.lines.insert(data_.lines.begin() + at, clipboard.lines[i]);
        // A clipboard with fewer block indices than lines gives the remaining lines block -1.
        const std::int32_t block =
            i < clipboard.blockIndices.size() ? clipboard.blockIndices[i] : -1;
        data_.blockIndices.insert(data_.blockIndices.begin() + at, block);
    }
    // Records the paste with the palette's selection before it as s and with no selection after
    // it.
    commit(s, -1);
    out.hideDialogs = true;
    out.paletteRequest = kNoRequest;
    out.rebuildList = -1;
    out.renderPage = true;
    return out;
}

// A name without a dot gets ".bmp": "title" becomes "title.bmp", and "a.png" is kept as typed. An
// empty path from storyFilePath means the name cannot name a file in img.
std::optional<fs::path> ScriptEditor::displayedImagePath(std::string_view cp932Name) const {
    std::string name(cp932Name);
    if (name.find('.') == std::string::npos) {
        name += ".bmp";
    }
    fs::path path = story::storyFilePath(folder(), story::kPictureFolder, name);
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

bool ScriptEditor::saveDisplayedImage(std::string_view utf8Name, surface::Surface& pictures,
                                      int baseSlot) {
    const story::ConversionResult cp932 = story::utf8ToCp932(utf8Name);
    // A name that does not convert to CP932 is treated like a name that cannot name a file.
    const std::optional<fs::path> path = cp932.ok ? displayedImagePath(cp932.text) : std::nullopt;
    if (!path) {
        report(kBadImageName, kEditorCaption);
        return false;
    }
    // Replacing an existing file needs a Yes. Without a question sink the answer counts as No.
    if (opensForReading(*path) &&
        !(questions_ && questions_(kOverwriteQuestion, kOverwriteCaption))) {
        return false;
    }
    // The picture library reports a file it could not write.
    return pictures.SaveBmp(baseSlot, path->string().c_str());
}

}  // namespace editor
