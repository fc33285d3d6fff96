/*
 * Builds and restarts the editor's project data. A page is three parallel arrays that restart as
 * one blank "new" slot with block -1 plus one spare block, and the project restarts with one
 * variable and one page.
 */
#include "editor/core/ProjectData.h"

namespace editor {

namespace {
// "変数0" in CP932, the name of the one variable of a fresh project.
constexpr const char* kFirstVariableName =
    "\x95\xcf\x90\x94"
    "0";
}  // namespace

bool ScriptClipboard::holdsLines() const {
    // Pastable only when count is positive and the first line is non-empty and does not start with
    // a blank, which is how the "new" slot's line looks.
    return count > 0 && !lines.empty() && !lines.front().empty() && lines.front()[0] != ' ';
}

ProjectData::ProjectData() { reset(); }

void ProjectData::reset() {
    resetPage();
    project.variables = {story::StoryVariable{0, kFirstVariableName}};
    project.pages = {story::newPageEntry(story::kFirstPage)};
    currentPage = 0;
    previewX = 0;
    previewY = 0;
    dragWidth = 0;
    dragHeight = 0;
}

void ProjectData::showLastPage() {
    resetPage();
    // The index is size - 1, so an empty page table would give -1.
    currentPage = static_cast<std::int32_t>(project.pages.size()) - 1;
}

// For example, index 2 gives page 102 when kFirstPage is 100.
std::int32_t ProjectData::currentPageNumber() const { return story::kFirstPage + currentPage; }

bool ProjectData::pageHasCommands() const { return lines.size() > 1; }

void ProjectData::resetPage() {
    lines = {" "};
    blockIndices = {-1};
    blocks = {story::TextBlock{}};
}

}  // namespace editor
