/*
 * Edits the current page held in ProjectData in answer to the palette, the line list and undo or
 * redo, and reports each result as an EditOutcome for the window and preview. Edits keep lines and
 * blockIndices parallel, with the page ending in its blank new slot. editStart_ is the page as it
 * stood when the current edit began. commit pairs that snapshot with the page after the edit,
 * pushes the pair to history_ when anything changed, and makes the new state the start.
 * abandonOpenEdit and a box dialog's cancel restore editStart_, so a change not followed by commit
 * is rolled back.
 */
#include "editor/core/ScriptEditor.h"

#include <algorithm>
#include <utility>

#include "editor/core/DialogLines.h"
#include "story/CommandLines.h"

namespace editor {

namespace {
using story::CommandKind;

constexpr const char* kInsertedLine = "Sleep,100,1";
constexpr const char* kCloseQuestion = "保存されていない変更があります。終了しますか？";
// Link slots 1 to 31 take the Select and Sepa targets.
constexpr std::int32_t kLastChoiceLink = story::kLinkSlots - 1;
}  // namespace

ScriptEditor::ScriptEditor(ProjectData& data, const ProjectOperations& projects,
                           MessageBoxSink messages, QuestionSink questions)
    : data_(data),
      projects_(projects),
      messages_(std::move(messages)),
      questions_(std::move(questions)) {
    // Starting with a snapshot gives the first commit a state to compare against.
    editStart_ = snapshot(-1);
}

std::int32_t ScriptEditor::newSlot() const {
    // For example, four lines give slot 3.
    return static_cast<std::int32_t>(data_.lines.size()) - 1;
}

void ScriptEditor::InsertLine(std::int32_t position, std::string text) {
    // The clamp allows inserting directly before the new slot but never after it.
    position = std::clamp(position, 0, newSlot());
    data_.lines.insert(data_.lines.begin() + position, std::move(text));
    data_.blockIndices.insert(data_.blockIndices.begin() + position, -1);
}

void ScriptEditor::DeleteLine(std::int32_t position) {
    // The new slot itself and any out-of-range index are never deleted.
    if (position < 0 || position >= newSlot()) {
        return;
    }
    data_.lines.erase(data_.lines.begin() + position);
    data_.blockIndices.erase(data_.blockIndices.begin() + position);
}

void ScriptEditor::GrowPage(std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        data_.lines.emplace_back(" ");
        data_.blockIndices.push_back(-1);
    }
}

void ScriptEditor::AppendTextBlock() { data_.blocks.emplace_back(); }

void ScriptEditor::AppendPage() {
    // Numbering continues after the last page, so 104 gives 105; an empty table starts at
    // kFirstPage.
    const std::int32_t last =
        data_.project.pages.empty() ? story::kFirstPage - 1 : data_.project.pages.back().number;
    data_.project.pages.push_back(story::newPageEntry(last + 1));
    data_.currentPage = static_cast<std::int32_t>(data_.project.pages.size()) - 1;
}

void ScriptEditor::UpdatePageLinks(std::int32_t pageIndex) {
    const std::int32_t index = pageIndex < 0 ? data_.currentPage : pageIndex;
    if (index < 0 || index >= static_cast<std::int32_t>(data_.project.pages.size())) {
        return;
    }
    story::PageEntry& entry = data_.project.pages[static_cast<std::size_t>(index)];
    // Links are rebuilt from scratch: slot 0 for Next, then slots 1..31 in line order for Select
    // and for Sepa with onlyIfTrue 0. Choices beyond slot 31 are not stored.
    entry.links.fill(0);
    std::int32_t next = 1;
    for (const std::string& line : data_.lines) {
        const CommandKind kind = story::commandKindOf(line);
        if (kind == CommandKind::Next) {
            const std::int32_t page = story::parseNext(line).page;
            // The last Next with a positive page wins, and a Next with page 0 or below leaves slot
            // 0 as it is.
            if (page > 0) {
                entry.links[0] = page;
            }
        } else if (kind == CommandKind::Select && next <= kLastChoiceLink) {
            entry.links[static_cast<std::size_t>(next++)] = story::parseSelect(line).target;
        } else if (kind == CommandKind::Sepa && next <= kLastChoiceLink) {
            const story::SepaCommand sepa = story::parseSepa(line);
            if (sepa.onlyIfTrue == 0) {
                entry.links[static_cast<std::size_t>(next++)] = sepa.jumpPage;
            }
        }
    }
    // For example, two Selects and one counted Sepa give linkCount 4, because slot 0 is always
    // counted.
    entry.linkCount = next;
}

EditOutcome ScriptEditor::onPalette(std::int32_t request, std::int32_t selectedLine) {
    EditOutcome out;
    const std::int32_t s =
        (selectedLine < 0 || selectedLine > newSlot()) ? newSlot() : selectedLine;
    std::int32_t k = request;
    // Double-clicking a line opens the palette entry of its kind. On the new slot it does nothing,
    // and a kind with no palette entry leaves k unmatched, so only the redraw happens.
    if (k == kLineDoubleClicked) {
        if (s == newSlot()) {
            return out;
        }
        const std::int32_t index = paletteIndexOf(story::commandKindOf(data_.lines[s]));
        if (index >= 0) {
            k = index;
            out.paletteRequest = k;
        }
    }
    out.hideDialogs = true;
    // Any edit left open by a hidden dialog is dropped before the palette acts.
    abandonOpenEdit();
    // Indices 0..kCommandKindCount-1 open command dialogs.
    if (k >= 0 && k < story::kCommandKindCount) {
        showKind(k, s, out);
        return out;
    }
    switch (k) {
        case kSavePage:
            savePageAndBeginNext(out);
            return out;
        case kInsertLine:
            if (s != newSlot()) {
                // Insert and delete never act on the new slot; the inserted line pushes the
                // selected one down.
                InsertLine(s, kInsertedLine);
                commit(s, -1);
                out.rebuildList = -1;
                out.renderPage = true;
            }
            break;
        case kDeleteLine:
            if (s != newSlot()) {
                DeleteLine(s);
                commit(s, -1);
                out.rebuildList = -1;
                out.renderPage = true;
                out.redrawPageMap = true;
            }
            break;
        case kLineUp:
            if (s > 0 && s != newSlot()) {
                moveLine(s, s - 1, out);
            }
            break;
        case kLineDown:
            // The last command is never swapped with the blank slot: with newSlot 3, down works
            // for s 0 and 1.
            if (s < newSlot() - 1) {
                moveLine(s, s + 1, out);
            }
            break;
        default:
            break;
    }
    out.redrawPreview = true;
    return out;
}

void ScriptEditor::showKind(std::int32_t k, std::int32_t s, EditOutcome& out) {
    // The dialog receives the selected line's values only when the palette kind matches the line's
    // kind.
    if (s != newSlot() && kindAtPaletteIndex(k) == story::commandKindOf(data_.lines[s])) {
        loadSelectedLine(k, s, out);
    }
    // A selected line keeps its block until the new kind's OK, so cancelling leaves it whole.
    beginEdit(s);
    const CommandKind kind = kindAtPaletteIndex(k);
    if (kind == CommandKind::Image) {
        out.picture = PictureAction::LoadSelected;
        previewAlpha_ = -1;
        // These are the values setOverlayPreview uses when its checkboxes are off.
        previewKey_ = 0xFFFFFFFFu;
    } else if (kind == CommandKind::Over) {
        out.picture = PictureAction::LoadSelected;
        setOverlayPreview();
    }
    out.showDialog = k;
    out.redrawPreview = true;
}

void ScriptEditor::loadSelectedLine(std::int32_t k, std::int32_t s, EditOutcome& out) {
    const std::int32_t b = data_.blockIndices[static_cast<std::size_t>(s)];
    const bool valid = b >= 0 && b < static_cast<std::int32_t>(data_.blocks.size());
    // An invalid block index reads block 0 instead.
    const story::TextBlock& block = data_.blocks[valid ? static_cast<std::size_t>(b) : 0];
    loadLine(data_.lines[static_cast<std::size_t>(s)], block, values_, pictureName_);
    out.loadedDialog = k;
}

void ScriptEditor::setOverlayPreview() {
    const OverlayValues& overlay = values_.overlay;
    previewAlpha_ = overlay.useAlpha != 0 ? overlay.alpha : -1;
    previewKey_ = overlay.useTransparentColour != 0 ? surface::KeyFromPicture : 0xFFFFFFFFu;
}

void ScriptEditor::moveLine(std::int32_t from, std::int32_t to, EditOutcome& out) {
    // The line and its block index are swapped together, so each line keeps its block.
    std::swap(data_.lines[static_cast<std::size_t>(from)],
              data_.lines[static_cast<std::size_t>(to)]);
    std::swap(data_.blockIndices[static_cast<std::size_t>(from)],
              data_.blockIndices[static_cast<std::size_t>(to)]);
    commit(from, to);
    out.rebuildList = to;
    out.renderPage = true;
    out.redrawPageMap = true;
}

PageSnapshot ScriptEditor::snapshot(std::int32_t selection) const {
    // The current page's entry is left default when currentPage is out of range.
    PageSnapshot state{data_.lines, data_.blockIndices, data_.blocks, {}, selection};
    const auto index = static_cast<std::size_t>(data_.currentPage);
    if (index < data_.project.pages.size()) {
        state.entry = data_.project.pages[index];
    }
    return state;
}

void ScriptEditor::restore(const PageSnapshot& state) {
    data_.lines = state.lines;
    data_.blockIndices = state.blockIndices;
    data_.blocks = state.blocks;
    const auto index = static_cast<std::size_t>(data_.currentPage);
    if (index < data_.project.pages.size()) {
        // The page's name is given on the page map, outside the page's edits.
        story::PageEntry& entry = data_.project.pages[index];
        // The name survives the restore, so undo never reverts a rename made on the page map.
        std::string name = std::move(entry.name);
        entry = state.entry;
        entry.name = std::move(name);
    }
}

void ScriptEditor::abandonOpenEdit() {
    // A box dialog hidden without OK leaves its line as it was before the dialog opened.
    if (data_.lines != editStart_.lines || data_.blockIndices != editStart_.blockIndices ||
        data_.blocks != editStart_.blocks) {
        restore(editStart_);
    }
}

void ScriptEditor::beginEdit(std::int32_t selection) {
    editStart_ = snapshot(selection == newSlot() ? -1 : selection);
}

void ScriptEditor::commit(std::int32_t selectionBefore, std::int32_t selectionAfter) {
    PageSnapshot before = std::move(editStart_);
    // A selection on the new slot of the earlier page is stored as -1; with three lines, selection
    // 2 becomes -1.
    before.selection = selectionBefore == static_cast<std::int32_t>(before.lines.size()) - 1
                           ? -1
                           : selectionBefore;
    PageSnapshot after = snapshot(selectionAfter);
    // No history entry is made when nothing changed, for example an OK that rewrites an identical
    // line.
    if (before.lines != after.lines || before.blockIndices != after.blockIndices ||
        before.blocks != after.blocks || before.entry != after.entry) {
        history_.push({std::move(before), after});
    }
    editStart_ = std::move(after);
}

EditOutcome ScriptEditor::undo() {
    if (!history_.canUndo()) {
        return {};
    }
    return showSnapshot(history_.undo().before);
}

EditOutcome ScriptEditor::redo() {
    if (!history_.canRedo()) {
        return {};
    }
    return showSnapshot(history_.redo().after);
}

EditOutcome ScriptEditor::showSnapshot(const PageSnapshot& state) {
    restore(state);
    // Setting the start to the shown state stops the next abandonOpenEdit from reverting the undo
    // or redo.
    editStart_ = state;
    EditOutcome out;
    out.hideDialogs = true;
    out.paletteRequest = kNoRequest;
    out.rebuildList = state.selection;
    out.renderPage = true;
    out.redrawPageMap = true;
    return out;
}

bool ScriptEditor::confirmClose() const {
    // With no question sink, closing is always allowed.
    if (!hasUnsavedChanges() || !questions_) {
        return true;
    }
    return questions_(kCloseQuestion, std::string(kEditorCaption));
}

void ScriptEditor::pageReplaced() {
    // History is cleared so undo cannot reach across into another page's states.
    history_.clear();
    editStart_ = snapshot(-1);
}

void ScriptEditor::report(const std::string& text, std::string_view caption) const {
    if (messages_) {
        messages_(text, std::string(caption));
    }
}

}  // namespace editor
