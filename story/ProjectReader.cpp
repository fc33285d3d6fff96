/*
 * Loads a whole .qsf file into a Project for the editor and then hands it to the repair step.
 * readProject splits the file into lines, and readHeader takes the name, size and five section
 * counts from the first nine. readSections sizes each vector and walks a LineCursor through the
 * sections in file order, skipping one title line before each. When a section's lines run out, the
 * walk stops and yields a stage number; repairPageTable then fixes the page table and
 * resetSectionsFrom resets that stage and every later one. Within a line, a field that fails to
 * parse keeps its prior value.
 */
#include "story/ProjectFile.h"

#include "story/Cp932.h"
#include "story/LineScanner.h"
#include "story/ProjectRepair.h"
#include "story/TextFileLines.h"

#include <algorithm>
#include <vector>

namespace story {
namespace {

constexpr char kCannotOpen[] = "ファイルを作成できません。";
// The nine header lines run from the name to PreSelect=; the page section's title is the line
// after them.
constexpr std::size_t kHeaderLines = 9;

// The lines of the file, taken one after the other.
class LineCursor {
public:
    // Keeps a reference, so the vector must outlive the cursor.
    explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}

    // Returns null once the lines are used up, which the section readers treat as the section
    // running short; after moveTo past the end, every take returns null.
    const std::string* take() { return next_ < lines_.size() ? &lines_[next_++] : nullptr; }
    void skip() { take(); }
    void moveTo(std::size_t index) { next_ = index; }

private:
    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
};

// The five counts of lines 5 to 9.
struct SectionCounts {
    std::int32_t pages = 0;
    std::int32_t variables = 0;
    std::int32_t overlays = 0;
    std::int32_t texts = 0;
    std::int32_t choices = 0;
};

// A count from the file, bounded before anything is allocated: no section can have more
// entries than the file has lines. A section whose count had to be cut ran short.
std::size_t boundedCount(std::int32_t announced, std::size_t lineCount) {
    // For example, -5 gives 0, and 1000 in a 50-line file gives 50. The 64-bit clamp compares the
    // size_t line count with a signed value without wrapping.
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(announced, 0, static_cast<std::int64_t>(lineCount)));
}

void readHeader(const std::vector<std::string>& lines, Project& project, SectionCounts& counts) {
    // Missing lines scan as empty views, so a file shorter than nine lines leaves the unreached
    // values and counts as they were.
    const auto line = [&lines](std::size_t index) {
        return index < lines.size() ? std::string_view(lines[index]) : std::string_view{};
    };
    LineScanner(line(0)).word(project.name, kMaxNameBytes);
    scanNamedValue(line(1), "W=", project.width);
    scanNamedValue(line(2), "H=", project.height);
    scanNamedValue(line(3), "TC=", project.textBackground);
    scanNamedValue(line(4), "maxC=", counts.pages);
    scanNamedValue(line(5), "nP=", counts.variables);
    scanNamedValue(line(6), "PreOver=", counts.overlays);
    scanNamedValue(line(7), "PreText=", counts.texts);
    scanNamedValue(line(8), "PreSelect=", counts.choices);
}

// Number, link count and links 0 to 31: the leading integer, then the leading integer
// after each next comma. Values the line does not reach keep the previous line's.
void readPageLine(std::string_view line, PageEntry& entry) {
    // The entry is carried across lines. "105,2,101,102" sets number 105, linkCount 2 and the
    // first two links, and every later slot keeps the previous line's link. At most kLinkSlots + 1
    // fields after the number are read, and any extra fields are ignored.
    entry.number = leadingInteger(line);
    std::size_t position = 0;
    for (int field = 0; field <= kLinkSlots; ++field) {
        const std::size_t comma = line.find(',', position);
        if (comma == std::string_view::npos) {
            return;
        }
        position = comma + 1;
        const std::int32_t value = leadingInteger(line.substr(position));
        (field == 0 ? entry.linkCount : entry.links[field - 1]) = value;
    }
}

bool readPages(LineCursor& cursor, std::vector<PageEntry>& pages) {
    // Starts as a default entry and carries over from line to line; see readPageLine.
    PageEntry carried;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const std::string* line = cursor.take();
        if (line == nullptr) {
            // Entries the file never reached get copies of the last parsed entry, so the table
            // keeps its bounded size for the repair step; false marks the section as short.
            std::fill(pages.begin() + static_cast<std::ptrdiff_t>(index), pages.end(), carried);
            return false;
        }
        readPageLine(*line, carried);
        pages[index] = carried;
    }
    return true;
}

bool readVariables(LineCursor& cursor, std::vector<StoryVariable>& variables) {
    for (StoryVariable& variable : variables) {
        const std::string* line = cursor.take();
        if (line == nullptr) {
            return false;
        }
        LineScanner s(*line);
        // Each step runs only if the one before matched, so a malformed line leaves the later
        // fields at the defaults set in readSections. Only a missing line makes the section short;
        // a malformed one does not.
        s.integer(variable.value) && s.literal(",") && s.word(variable.name, kMaxNameBytes);
    }
    return true;
}

bool readOverlayPresets(LineCursor& cursor, std::vector<OverlayPreset>& presets) {
    for (OverlayPreset& p : presets) {
        const std::string* line = cursor.take();
        if (line == nullptr) {
            return false;
        }
        LineScanner s(*line);
        // The overlay name is read up to the first comma under its own byte limit, and the file
        // name at the end has a separate limit.
        s.upToComma(p.name, kMaxOverlayNameBytes) && s.literal(",") && s.integer(p.x) &&
            s.literal(",") && s.integer(p.y) && s.literal(",") &&
            s.integer(p.useTransparentColour) && s.literal(",") && s.integer(p.useAlpha) &&
            s.literal(",") && s.integer(p.alpha) && s.literal(",") && s.integer(p.method) &&
            s.literal(",") && s.word(p.fileName, kMaxFileNameBytes);
    }
    return true;
}

bool readTextPresets(LineCursor& cursor, std::vector<TextPreset>& presets) {
    for (TextPreset& p : presets) {
        const std::string* line = cursor.take();
        if (line == nullptr) {
            return false;
        }
        LineScanner s(*line);
        bool matched = true;
        for (std::int32_t* field : {&p.font, &p.fill, &p.red, &p.green, &p.blue, &p.speed, &p.size,
                                    &p.x, &p.y, &p.w, &p.h}) {
            // Once a field fails, matched stays false and the scanner is not advanced again, so
            // the remaining integers and the name keep their defaults.
            matched = matched && s.integer(*field) && s.literal(",");
        }
        matched&& s.word(p.name, kMaxNameBytes);
    }
    return true;
}

bool readPageNames(LineCursor& cursor, std::vector<PageEntry>& pages) {
    for (PageEntry& entry : pages) {
        const std::string* line = cursor.take();
        if (line == nullptr) {
            return false;
        }
        // The whole line is the name, commas included, cut to the byte limit.
        entry.name = cutToByteLimit(*line, kMaxNameBytes);
    }
    return true;
}

// Reads every section after the header; returns the stage of the first section that ran
// short, or 0.
int readSections(const std::vector<std::string>& lines, const SectionCounts& counts,
                 Project& project) {
    const std::size_t lineCount = lines.size();
    // Each vector is replaced, not resized, so no entry of the previous project survives. Its size
    // is bounded before allocation, so a huge count in a damaged file cannot cause a huge
    // allocation.
    project.pages.assign(boundedCount(counts.pages, lineCount), PageEntry{});
    project.variables.assign(boundedCount(counts.variables, lineCount), StoryVariable{});
    project.overlayPresets.assign(boundedCount(counts.overlays, lineCount), OverlayPreset{});
    project.textPresets.assign(boundedCount(counts.texts, lineCount), TextPreset{});
    project.choicePresets.assign(boundedCount(counts.choices, lineCount), TextPreset{});

    LineCursor cursor(lines);
    // Jumps to the first line after the header, then skips the page section's title; each later
    // section also starts by skipping its title.
    cursor.moveTo(kHeaderLines);
    cursor.skip();
    // True when the announced count exceeded the line count, i.e. boundedCount cut it. Such a
    // section counts as short even if all of its bounded lines were read.
    const auto cut = [lineCount](std::int32_t announced) {
        return static_cast<std::int64_t>(announced) > static_cast<std::int64_t>(lineCount);
    };
    // A short page section returns 1, the same as a short variable section, because
    // repairPageTable fixes the pages and there is no reset stage for them. Stage 2 is overlays, 3
    // text presets, 4 choices and 5 page names.
    if (!readPages(cursor, project.pages) || cut(counts.pages)) {
        return 1;
    }
    cursor.skip();
    if (!readVariables(cursor, project.variables) || cut(counts.variables)) {
        return 1;
    }
    cursor.skip();
    if (!readOverlayPresets(cursor, project.overlayPresets) || cut(counts.overlays)) {
        return 2;
    }
    cursor.skip();
    if (!readTextPresets(cursor, project.textPresets) || cut(counts.texts)) {
        return 3;
    }
    cursor.skip();
    if (!readTextPresets(cursor, project.choicePresets) || cut(counts.choices)) {
        return 4;
    }
    // The page names follow the choice presets with no title to skip.
    return readPageNames(cursor, project.pages) ? 0 : 5;
}

}  // namespace

ProjectReadResult readProject(const std::filesystem::path& projectFolder,
                              std::string_view cp932Name, Project& project,
                              const PresetDefaults& defaults, const MessageSink& messages) {
    ProjectReadResult result;
    std::vector<std::string> lines;
    if (!readTextLines(projectFilePath(projectFolder, cp932Name), lines)) {
        report(messages, kCannotOpen);
        result.status = ProjectReadStatus::Unopenable;
        return result;
    }
    // A first line that starts with a blank marks a placeholder; the project is returned untouched
    // and nothing is reported.
    if (!lines.empty() && lines.front().starts_with(' ')) {
        result.status = ProjectReadStatus::Placeholder;
        return result;
    }
    // Values whose line does not match stay as they were, the counts included.
    SectionCounts counts{static_cast<std::int32_t>(project.pages.size()),
                         static_cast<std::int32_t>(project.variables.size()),
                         static_cast<std::int32_t>(project.overlayPresets.size()),
                         static_cast<std::int32_t>(project.textPresets.size()),
                         static_cast<std::int32_t>(project.choicePresets.size())};
    readHeader(lines, project, counts);
    // An empty file also reaches this point. Every count is bounded to 0, and any current size
    // above 0 counts as cut, so a project that had 3 pages gives stage 1.
    result.stage = readSections(lines, counts, project);
    // Stage 5 names pages after their numbers, so this renumbering must come before the resets;
    // its message also comes before the stage messages.
    result.pageNumbersRepaired = repairPageTable(project, messages);
    resetSectionsFrom(result.stage, project, defaults, messages);
    return result;
}

}  // namespace story
