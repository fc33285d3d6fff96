/*
 * Tests page saving, page-map navigation and linking through ScriptFixture, starting from a new
 * project that shows page 100. Results are checked by comparing the page file `dat/1.dat` and
 * `NewProject.qsf` byte for byte, and by reading the page data and EditOutcome flags. Saving
 * through the palette's kSavePage writes the shown page and moves to the spare page. `onPageMap`
 * with kGoToPage or kLinkPages acts on saved pages. A last test covers `saveDisplayedImage`, which
 * writes into the project's img folder.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/core/PagePreview.h"
#include "tests/editor/core/ScriptFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using story::CommandKind;

// Reads in binary so the "\r\n" line ends stay intact for comparison; a file that cannot be opened
// gives an empty string.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ScriptPagesTest : public ScriptFixture {
protected:
    fs::path project() const { return operations.projectFolder(); }

    // Page 100 as the expected files hold it: a picture, a text of two lines, a choice and
    // a Next.
    void typePageHundred() {
        // Goes through `typeLines` so the line's picture name reaches `setPictureName`.
        typeLines({"Image,sky.bmp ,0,0,0,0"});
        palette(paletteIndexOf(CommandKind::Text));
        // The text is set between opening the palette and pressing OK, where the dialog would
        // write it.
        editor.values().text.text = "Hello\r\nWorld";
        dialog(CommandKind::Text, kRequestOk);
        palette(paletteIndexOf(CommandKind::Select));
        editor.values().choice.text = "はい";
        editor.values().choice.nextPage = 101;
        editor.values().choice.fill = 1;
        dialog(CommandKind::Select, kRequestOk);
        // The Next goes last, after the choice, to match the expected files.
        typeLines({"Next,101,0"});
    }
};

TEST_F(ScriptPagesTest, SavingPageHundredWritesItsFilesAndShowsPageHundredOne) {
    typePageHundred();
    const EditOutcome out = palette(kSavePage);

    // EDITOR_TEST_DATA names the folder that holds the expected files for this page.
    const fs::path expected = fs::path(EDITOR_TEST_DATA) / "save100";
    EXPECT_EQ(fileBytes(project() / "dat/1.dat"), fileBytes(expected / "1.dat"));
    EXPECT_EQ(fileBytes(project() / "NewProject.qsf"), fileBytes(expected / "NewProject.qsf"));
    // After a save, the spare page 101 is shown, empty, with a project of two pages and one block.
    EXPECT_EQ(data.currentPageNumber(), 101);
    EXPECT_EQ(data.project.pages.size(), 2u);
    EXPECT_FALSE(data.pageHasCommands());
    EXPECT_EQ(data.blocks.size(), 1u);
    // -1 asks the palette to rebuild with the new slot selected.
    EXPECT_EQ(out.rebuildList, -1);
    EXPECT_TRUE(out.redrawPageMap);
    EXPECT_FALSE(out.resetPageMapScroll);
    EXPECT_TRUE(out.clearPreview);
    EXPECT_TRUE(messages.empty());
    // A save clears the undo history and the unsaved flag.
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.hasUnsavedChanges());
}

TEST_F(ScriptPagesTest, APageThatOpensAColumnResetsTheMapsScrollBars) {
    // Saves pages 100 to 109 in turn, one Sleep line each.
    for (int page = 100; page < 110; ++page) {
        typeLines({"Sleep,1,0"});
        const EditOutcome out = palette(kSavePage);
        // Only the tenth save, of page 109, is expected to reset the map's scroll bars.
        EXPECT_EQ(out.resetPageMapScroll, page == 109) << page;
    }
}

TEST_F(ScriptPagesTest, AFailedPageWriteKeepsTheOldFileAndThePage) {
    typeLines({"Sleep,1,0"});
    palette(kSavePage);
    // Going back to page 100 shows its saved lines, so the Wav line below is added to them.
    editor.onPageMap(kGoToPage, 100, 0);
    const std::string old = fileBytes(project() / "dat/1.dat");
    typeLines({"Wav,long-name-for-a-sound-effect.wav,0"});
    {
        // The limit lasts only for the save inside this block, so the reads after it are not
        // affected.
        test_support::FileSizeLimit fullDisk(8);
        palette(kSavePage);
    }
    EXPECT_EQ(fileBytes(project() / "dat/1.dat"), old);
    // One message and nothing else: the failure must not be reported twice.
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"ファイルを作成できません。"});
    EXPECT_EQ(data.currentPageNumber(), 100);
    // The page keeps both the Sleep and the unsaved Wav line.
    EXPECT_EQ(pageLines().size(), 2u);
    EXPECT_TRUE(editor.hasUnsavedChanges());
}

TEST_F(ScriptPagesTest, GoingToAnotherPageDiscardsTheShownPagesChanges) {
    typeLines({"Sleep,1,0", "Mid,a.mid,0,0"});
    palette(kSavePage);  // page 100 saved, 101 shown
    typeLines({"Wav,never-saved.wav,0"});

    // The Wav line on page 101 is dropped without a question, and page 100 is shown from its saved
    // lines.
    const EditOutcome out = editor.onPageMap(kGoToPage, 100, 0);
    EXPECT_TRUE(out.renderPage);
    EXPECT_EQ(data.currentPageNumber(), 100);
    EXPECT_EQ(pageLines(), (std::vector<std::string>{"Sleep,1,0", "Mid,a.mid,0,0"}));
    EXPECT_EQ(data.blocks.size(), 1u);

    typeLines({"Wav,dropped.wav,0"});
    // Page 101 is the spare page with nothing saved, so the preview is cleared instead of
    // rendered.
    const EditOutcome last = editor.onPageMap(kGoToPage, 101, 0);
    EXPECT_FALSE(data.pageHasCommands());
    EXPECT_TRUE(last.clearPreview);
    EXPECT_FALSE(last.renderPage);
    // The page file lists each page number followed by its lines, each ending in "\r\n"; neither
    // dropped Wav line appears.
    EXPECT_EQ(fileBytes(project() / "dat/1.dat"), "100\r\nSleep,1,0\r\nMid,a.mid,0,0\r\n");
    EXPECT_FALSE(editor.canUndo());
    // An unknown page number leaves the list alone.
    EXPECT_EQ(editor.onPageMap(kGoToPage, 150, 0).rebuildList, std::nullopt);  // no such page
}

TEST_F(ScriptPagesTest, SavingAnEarlierPageMovesToTheSparePage) {
    typeLines({"Sleep,1,0"});
    palette(kSavePage);
    typeLines({"Sleep,2,0"});
    palette(kSavePage);  // pages 100 and 101 saved, 102 is spare
    editor.onPageMap(kGoToPage, 100, 0);
    typeLines({"Sleep,3,0"});
    // Page 100 is rewritten with its new line, and the view moves to the spare page 102 rather
    // than to the saved page 101.
    palette(kSavePage);
    EXPECT_EQ(data.project.pages.size(), 3u);
    EXPECT_EQ(data.currentPageNumber(), 102);
    EXPECT_EQ(fileBytes(project() / "dat/1.dat"),
              "100\r\nSleep,1,0\r\nSleep,3,0\r\n101\r\nSleep,2,0\r\n");
}

TEST_F(ScriptPagesTest, LinkingOnTheMapAddsANextAndWritesTheProject) {
    typeLines({"Sleep,1,0"});
    palette(kSavePage);
    typeLines({"Sleep,2,0"});
    palette(kSavePage);

    // Linking 100 to 101 appends a Next to page 100 in the page file, records the link and writes
    // the project file.
    const EditOutcome out = editor.onPageMap(kLinkPages, 100, 101);
    EXPECT_TRUE(out.redrawPageMap);
    EXPECT_TRUE(out.renderPage);
    EXPECT_EQ(fileBytes(project() / "dat/1.dat"),
              "100\r\nSleep,1,0\r\nNext,101,0\r\n101\r\nSleep,2,0\r\n");
    EXPECT_EQ(data.project.pages[0].links[0], 101);
    // The project file must now hold the entry for page 100 with its link.
    EXPECT_NE(fileBytes(project() / "NewProject.qsf").find("100,1,101,0,"), std::string::npos);

    // A link from a page without a block is refused with a message.
    editor.onPageMap(kLinkPages, 102, 100);  // the spare page has no block yet
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"そのページは存在しません。"});
}

TEST_F(ScriptPagesTest, LinkingTheShownPageKeepsTheLinkWhenItIsSaved) {
    typeLines({"Sleep,1,0"});
    palette(kSavePage);
    typeLines({"Sleep,2,0"});
    palette(kSavePage);
    editor.onPageMap(kGoToPage, 100, 0);
    palette(paletteIndexOf(CommandKind::Sleep));  // a dialog open, left without OK
    // Linking the shown page edits its lines too, with a dialog still open; -1 rebuilds the list
    // at the new slot.
    EXPECT_EQ(editor.onPageMap(kLinkPages, 100, 101).rebuildList, -1);
    EXPECT_EQ(pageLines(), (std::vector<std::string>{"Sleep,1,0", "Next,101,0"}));
    palette(kSavePage);
    EXPECT_EQ(fileBytes(project() / "dat/1.dat"),
              "100\r\nSleep,1,0\r\nNext,101,0\r\n101\r\nSleep,2,0\r\n");
    EXPECT_EQ(data.project.pages[0].links[0], 101);
}

TEST_F(ScriptPagesTest, LinkingTheShownPageWhereItAlreadyLeadsAddsNoSecondNext) {
    typeLines({"Sleep,1,0"});
    palette(kSavePage);
    typeLines({"Sleep,2,0"});
    palette(kSavePage);
    editor.onPageMap(kGoToPage, 100, 0);
    typeLines({"Next,101,0"});  // not saved yet: the page file does not have it
    // The shown page already ends in a Next to 101, so the link adds no second one.
    editor.onPageMap(kLinkPages, 100, 101);
    EXPECT_EQ(pageLines(), (std::vector<std::string>{"Sleep,1,0", "Next,101,0"}));
    palette(kSavePage);
    EXPECT_EQ(fileBytes(project() / "dat/1.dat"),
              "100\r\nSleep,1,0\r\nNext,101,0\r\n101\r\nSleep,2,0\r\n");
}

TEST_F(ScriptPagesTest, TheShownPictureIsSavedAsABmpInImg) {
    // A picture of 4 x 2 from the preview's base slot is written as img/title.bmp; the extension
    // is added.
    PagePreview preview(nullptr, {});
    preview.resize(4, 2);
    EXPECT_TRUE(editor.saveDisplayedImage("title", preview.pictures(), PagePreview::BaseSlot));
    EXPECT_TRUE(fs::exists(project() / "img/title.bmp"));
    // No file existed, so nothing was asked.
    EXPECT_TRUE(questions.empty());

    answer = false;
    fs::remove(project() / "img/title.bmp");
    // A name that already ends in .bmp gets no second extension; the file was removed, so `answer`
    // is not consulted.
    EXPECT_TRUE(editor.saveDisplayedImage("title.bmp", preview.pictures(), PagePreview::BaseSlot));
    const std::string written = fileBytes(project() / "img/title.bmp");
    // A BMP file starts with the bytes "BM".
    EXPECT_EQ(written.substr(0, 2), "BM");

    preview.resize(8, 8);
    // The file now exists: the question is asked, and the "no" answer leaves the old bytes.
    EXPECT_FALSE(editor.saveDisplayedImage("title", preview.pictures(), PagePreview::BaseSlot));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].first, "そのファイルはすでに存在します。上書きしますか？");
    EXPECT_EQ(questions[0].second, "確認");
    EXPECT_EQ(fileBytes(project() / "img/title.bmp"), written);

    answer = true;
    EXPECT_TRUE(editor.saveDisplayedImage("title", preview.pictures(), PagePreview::BaseSlot));
    // With a "yes" answer, the larger picture overwrites the file.
    EXPECT_NE(fileBytes(project() / "img/title.bmp"), written);

    // `displayedImagePath` keeps an extension it is given and places the file under img.
    EXPECT_EQ(editor.displayedImagePath("shot.png"), project() / "img/shot.png");
    EXPECT_FALSE(
        editor.saveDisplayedImage("../outside", preview.pictures(), PagePreview::BaseSlot));
    EXPECT_FALSE(fs::exists(project() / "outside.bmp"));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"その名前ではファイルを作成できません。"});
}

}  // namespace
}  // namespace editor
