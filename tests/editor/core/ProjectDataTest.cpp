/*
 * Checks ProjectData's starting state, what reset() restores and what it keeps, and how
 * showLastPage() moves to the last page entry.
 */
#include <gtest/gtest.h>

#include "editor/core/ProjectData.h"

namespace {

using editor::ProjectData;

// A fresh project holds a single blank line with index -1, one default spare block, a single
// variable with value 0, and one page entry numbered 100 that is current and has no commands.
void expectFreshProject(const ProjectData& data) {
    EXPECT_EQ(data.lines, std::vector<std::string>{" "});
    EXPECT_EQ(data.blockIndices, std::vector<std::int32_t>{-1});
    ASSERT_EQ(data.blocks.size(), 1U);
    EXPECT_EQ(data.blocks[0], story::TextBlock{});
    ASSERT_EQ(data.project.variables.size(), 1U);
    EXPECT_EQ(data.project.variables[0].value, 0);
    EXPECT_EQ(data.project.variables[0].name,
              "\x95\xcf\x90\x94"
              "0");  // "変数0" in CP932
    ASSERT_EQ(data.project.pages.size(), 1U);
    EXPECT_EQ(data.project.pages[0], story::newPageEntry(100));
    EXPECT_EQ(data.currentPage, 0);
    EXPECT_EQ(data.currentPageNumber(), 100);
    EXPECT_FALSE(data.pageHasCommands());
    EXPECT_EQ(data.previewX, 0);
    EXPECT_EQ(data.dragHeight, 0);
}

TEST(ProjectData, StartsWithOneBlankLineOneSpareBlockOneVariableAndPage100) {
    const ProjectData data;
    expectFreshProject(data);
    // The clipboard holds one blank line, yet holdsLines() still reports nothing to paste.
    EXPECT_EQ(data.clipboard.count, 1);
    EXPECT_EQ(data.clipboard.lines.at(0)[0], ' ');
    EXPECT_FALSE(data.clipboard.holdsLines());
}

TEST(ProjectData, ResetRestoresTheFreshProjectButKeepsPresetsSettingsAndClipboard) {
    ProjectData data;
    data.lines = {"#MID,a.mid", " "};
    data.blockIndices = {-1, -1};
    data.project.pages = {story::newPageEntry(100), story::newPageEntry(101)};
    data.project.variables.push_back({5, "x"});
    data.project.textPresets.push_back({.name = "p"});
    data.project.width = 320;
    data.currentPage = 1;
    data.previewX = 7;
    data.dragHeight = 9;
    // Clipboard fields are lines, block indices and count; a non-blank line makes holdsLines()
    // true.
    data.clipboard = {{"#MID,a.mid"}, {-1}, 1};

    data.reset();

    expectFreshProject(data);
    // Presets, the game's width and the clipboard survive reset(); everything checked in
    // expectFreshProject is restored.
    ASSERT_EQ(data.project.textPresets.size(), 1U);
    EXPECT_EQ(data.project.width, 320);
    EXPECT_TRUE(data.clipboard.holdsLines());
}

TEST(ProjectData, ShowLastPageEmptiesTheScriptOnTheLastEntry) {
    ProjectData data;
    data.project.pages = {story::newPageEntry(100), story::newPageEntry(101),
                          story::newPageEntry(102)};
    data.lines = {"#MID,a.mid", " "};
    data.blockIndices = {-1, -1};
    // Moves to the third entry, numbered 102, and drops the script down to the blank line and one
    // spare block.
    data.showLastPage();
    EXPECT_EQ(data.currentPageNumber(), 102);
    EXPECT_EQ(data.lines, std::vector<std::string>{" "});
    EXPECT_EQ(data.blocks.size(), 1U);
}

}  // namespace
