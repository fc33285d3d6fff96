/*
 * Turns a Project into the .qsf text layout and reads back the short header that the player needs.
 * projectBytes builds the whole file in memory through LineWriter, using joined, pageLine and
 * presetLine for the comma-separated records. writeProject then hands those bytes to
 * writeFileAtomically in one call. The write order is the order the section reader expects: nine
 * header lines, then five sections that each start with a title line, and finally the page names
 * with no title. readProjectHeader looks only at the first six lines of that layout.
 */
#include "story/ProjectFile.h"

#include "story/AtomicFile.h"
#include "story/LineScanner.h"
#include "story/StoryFileNames.h"
#include "story/TextFileLines.h"

#include <algorithm>
#include <vector>

namespace story {
namespace {

constexpr char kCannotCreate[] = "ファイルを作成できません。";
constexpr char kCannotRead[] = "ファイルを読み込めません。";
constexpr char kDamaged[] = ".qsfファイルが異常です。";

// Section titles as written (CP932); readers skip them by position.
constexpr char kPageTitle[] = "\x83\x79\x81\x5B\x83\x57\x94\xD4\x8D\x86";  // ページ番号
constexpr char kVariableTitle[] = "\x95\xCF\x90\x94";                      // 変数
constexpr char kOverlayTitle[] =  // 重ね合わせ画像の設定
    "\x8F\x64\x82\xCB\x8D\x87\x82\xED\x82\xB9\x89\xE6\x91\x9C\x82\xCC\x90\xDD\x92\xE8";
constexpr char kTextTitle[] =
    "\x95\xB6\x8E\x9A\x95\x5C\x8E\xA6\x82\xCC\x90\xDD\x92\xE8";  // 文字表示の設定
constexpr char kChoiceTitle[] = "\x91\x49\x91\xF0\x8E\x88\x82\xCC\x90\xDD\x92\xE8";  // 選択肢の設定

// Collects the file in memory and ends every line with CR LF, which readTextLines strips again
// when the file is read.
class LineWriter {
public:
    void line(const std::string& text) { bytes_ += text + "\r\n"; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Gives comma-separated decimals with no leading or trailing comma, e.g. {3, -1, 20} gives
// "3,-1,20"; an empty list gives an empty string.
std::string joined(std::initializer_list<std::int32_t> values) {
    std::string text;
    for (std::int32_t value : values) {
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

// Writes the number and the link count, then every slot of links whether or not the count reaches
// it, so each line carries the full set of fields that readPageLine walks through.
std::string pageLine(const PageEntry& entry) {
    std::string text = std::to_string(entry.number) + "," + std::to_string(entry.linkCount);
    for (std::int32_t link : entry.links) {
        text += "," + std::to_string(link);
    }
    return text;
}

// The name comes last, after the eleven integers, in the order readTextPresets parses them; text
// and choice presets share this layout.
std::string presetLine(const TextPreset& p) {
    return joined({p.font, p.fill, p.red, p.green, p.blue, p.speed, p.size, p.x, p.y, p.w, p.h}) +
           "," + p.name;
}

// Each header count is the size of the vector written further down, so every section announces
// exactly as many lines as follow its title. Page names go in a final block, one per page, in
// page-table order.
std::string projectBytes(const Project& project) {
    LineWriter out;
    out.line(project.name);
    out.line("W=" + std::to_string(project.width));
    out.line("H=" + std::to_string(project.height));
    out.line("TC=" + std::to_string(project.textBackground));
    out.line("maxC=" + std::to_string(project.pages.size()));
    out.line("nP=" + std::to_string(project.variables.size()));
    out.line("PreOver=" + std::to_string(project.overlayPresets.size()));
    out.line("PreText=" + std::to_string(project.textPresets.size()));
    out.line("PreSelect=" + std::to_string(project.choicePresets.size()));
    out.line(kPageTitle);
    for (const PageEntry& entry : project.pages) {
        out.line(pageLine(entry));
    }
    out.line(kVariableTitle);
    for (const StoryVariable& variable : project.variables) {
        out.line(std::to_string(variable.value) + "," + variable.name);
    }
    out.line(kOverlayTitle);
    for (const OverlayPreset& p : project.overlayPresets) {
        out.line(p.name + "," +
                 joined({p.x, p.y, p.useTransparentColour, p.useAlpha, p.alpha, p.method}) + "," +
                 p.fileName);
    }
    out.line(kTextTitle);
    for (const TextPreset& preset : project.textPresets) {
        out.line(presetLine(preset));
    }
    out.line(kChoiceTitle);
    for (const TextPreset& preset : project.choicePresets) {
        out.line(presetLine(preset));
    }
    // No title line comes before the names; the reader goes straight from the last choice preset
    // to them.
    for (const PageEntry& entry : project.pages) {
        out.line(entry.name);
    }
    return out.bytes();
}

}  // namespace

// Appends the extension before the lookup, so the whole ".qsf" name goes through storyFilePath's
// checks; a name that fails them gives an empty path.
std::filesystem::path projectFilePath(const std::filesystem::path& projectFolder,
                                      std::string_view cp932Name) {
    return storyFilePath(projectFolder, {}, std::string(cp932Name) + ".qsf");
}

bool writeProject(const std::filesystem::path& projectFolder, const Project& project,
                  const MessageSink& messages) {
    // The bytes are built in full before anything is written, and the failure is reported here, so
    // callers only need to check the result.
    if (!writeFileAtomically(projectFilePath(projectFolder, project.name), projectBytes(project))) {
        report(messages, kCannotCreate);
        return false;
    }
    return true;
}

ProjectHeader readProjectHeader(const std::filesystem::path& projectFolder,
                                std::string_view cp932Title, const MessageSink& messages) {
    return readProjectHeader(projectFilePath(projectFolder, cp932Title), messages);
}

ProjectHeader readProjectHeader(const std::filesystem::path& projectFile,
                                const MessageSink& messages) {
    ProjectHeader header;
    std::vector<std::string> lines;
    // If the file cannot be read, opened stays false and every field keeps its default.
    if (!readTextLines(projectFile, lines)) {
        report(messages, kCannotRead);
        return header;
    }
    header.opened = true;
    // Lines past the end read as empty views instead of going out of range, so a short file scans
    // as if it ended in blank lines.
    const auto line = [&lines](std::size_t index) {
        return index < lines.size() ? std::string_view(lines[index]) : std::string_view{};
    };
    // The four leading fields are scanned before the length check, so a damaged file still yields
    // whatever name and size it holds along with error.
    LineScanner(line(0)).word(header.name, kMaxNameBytes);
    scanNamedValue(line(1), "W=", header.width);
    scanNamedValue(line(2), "H=", header.height);
    scanNamedValue(line(3), "TC=", header.textBackground);
    // The nP= line sits at index 5, so six lines are needed; the player never reads maxC= on the
    // line before it.
    if (lines.size() < 6) {
        header.error = true;
        report(messages, kDamaged);
        return header;
    }
    // Starting from the default keeps 1 when the nP= line does not match. The clamp then turns
    // nP=-4 into 0, and nP=5000 in a 40-line file into 40.
    std::int32_t count = header.variableCount;
    scanNamedValue(line(5), "nP=", count);
    // Every variable has a line of its own further on, so the file bounds the count.
    header.variableCount = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(lines.size())));
    return header;
}

}  // namespace story
