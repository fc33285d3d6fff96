#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "story/Messages.h"
#include "story/Project.h"

namespace story {

// The project file "<name>.qsf" in the project folder for a CP932 project name (mapped to
// the file system as storyFilePath does).
std::filesystem::path projectFilePath(const std::filesystem::path& projectFolder,
                                      std::string_view cp932Name);

// Writes the whole project to "<project.name>.qsf", replacing the old file atomically.
// Returns false after reporting "ファイルを作成できません。"; the old file then stays as it was.
[[nodiscard]] bool writeProject(const std::filesystem::path& projectFolder, const Project& project,
                                const MessageSink& messages);

// The current settings of the overlay, text and choice dialogs, which become the single
// "初期設定" preset of a section that has to be reset (their names are replaced).
struct PresetDefaults {
    OverlayPreset overlay;
    TextPreset text;
    TextPreset choice;
};

enum class ProjectReadStatus {
    Read,
    Unopenable,  // "ファイルを作成できません。" was reported; the project is unchanged
    Placeholder,  // the file starts with a blank; the project is unchanged
};

struct ProjectReadResult {
    ProjectReadStatus status = ProjectReadStatus::Read;
    int stage = 0;                     // first section that ran short (1 to 5), 0 if none
    bool pageNumbersRepaired = false;  // the page-number message was reported
};

// The editor's reader: replaces `project` with the file's content, then checks and
// repairs it, reporting one message per repair in order (page numbers, then the stages'
// messages). Counts are bounded by the file's line count before anything is allocated; an
// empty page table is repaired to a single page 100. Link counts 0 to 32 are accepted.
// Afterwards the editor shows the last page table entry.
ProjectReadResult readProject(const std::filesystem::path& projectFolder,
                              std::string_view cp932Name, Project& project,
                              const PresetDefaults& defaults, const MessageSink& messages);

// The part of the project file that the player reads.
struct ProjectHeader {
    bool opened = false;  // false: "ファイルを読み込めません。" was reported, defaults kept
    bool error = false;  // true: ".qsfファイルが異常です。" was reported (too short)
    std::string name;    // CP932, used for save file names
    std::int32_t width = 640;
    std::int32_t height = 480;
    std::int32_t textBackground = 0;
    std::int32_t variableCount = 1;  // never negative, bounded by the file's line count
};

// The player's reader of "<cp932Title>.qsf": the first six lines only.
ProjectHeader readProjectHeader(const std::filesystem::path& projectFolder,
                                std::string_view cp932Title, const MessageSink& messages);
// The same for the project file at `projectFile`, as found in the project folder.
ProjectHeader readProjectHeader(const std::filesystem::path& projectFile,
                                const MessageSink& messages);

}  // namespace story
