#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "story/PageScript.h"
#include "story/Project.h"

namespace editor {

// Lines taken by "スクリプトのコピー" and put back by "スクリプトの貼り付け". The lines are
// CP932; blockIndices run parallel to them.
struct ScriptClipboard {
    std::vector<std::string> lines{" "};
    std::vector<std::int32_t> blockIndices{-1};
    std::int32_t count = 1;

    // True while the clipboard holds lines that can be pasted (the first line is no blank).
    bool holdsLines() const;
};

// The editor's project data, one per process: the page being edited as parallel arrays, the
// project (page table, variables, presets, settings), and where the preview places things.
// The page always ends in a single blank line, the "new" slot, and its block list always ends
// in a spare block of state 0.
class ProjectData {
public:
    // Fills everything with the initial content (see reset); the clipboard holds one blank.
    ProjectData();

    // Back to one blank line with block -1, one spare block, variable "変数0" = 0, page 100
    // named "100" as the only page, current page index 0, preview position and drag size 0.
    // Keeps the presets, the project's name and settings, and the clipboard.
    void reset();

    // Makes the last page of the table the current one, with an empty script.
    void showLastPage();

    // Number of the current page (100 + its index in the page table).
    std::int32_t currentPageNumber() const;

    // True while the page holds at least one command besides the "new" slot.
    bool pageHasCommands() const;

    std::vector<std::string> lines;          // current page's command lines, CP932
    std::vector<std::int32_t> blockIndices;  // per line: index into blocks, or -1
    std::vector<story::TextBlock> blocks;    // boxes of the Text and Select lines, then a spare
    story::Project project;
    std::int32_t currentPage = 0;  // index into project.pages
    std::int32_t previewX = 0;
    std::int32_t previewY = 0;
    std::int32_t dragWidth = 0;
    std::int32_t dragHeight = 0;
    ScriptClipboard clipboard;

private:
    void resetPage();
};

}  // namespace editor
