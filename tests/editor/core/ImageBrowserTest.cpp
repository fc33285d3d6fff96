/*
 * Tests ImageBrowser, which lists the picture files of a folder, lays them out as a grid of cells,
 * makes thumbnails in the background and reports problems through a message callback. Each test
 * writes real PNG, BMP or JPEG files into a temporary img folder and calls rescan. Before reading
 * thumbnail, paint or showNewFailures it waits with waitForThumbnails. In the geometry checked
 * here the cells are 120 pixels apart, starting at x 20 and y 20. A 640 x 480 picture is drawn at
 * 100 x 75, while a 70 x 100 one keeps its full size.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/core/ImageBrowser.h"
#include "tests/editor/core/BrowserPictures.h"
#include "tests/support/TempFolder.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Every pixel is pure red; paint reads it back as 0xFFFF0000, with the top byte set.
std::uint32_t Red(int, int) { return 0xFF0000; }

struct Shown {
    std::string text;
    std::string caption;
};

// A picture folder and a browser on it that records its messages.
class ImageBrowserTest : public ::testing::Test {
protected:
    // The message callback appends to shown. folder and shown are declared before browser, so both
    // exist when the browser is built; the img folder itself is only created afterwards, in the
    // body.
    ImageBrowserTest()
        : browser(folder.path() / "img",
                  [this](const std::string& text, const std::string& caption) {
                      shown.push_back({text, caption});
                  }) {
        fs::create_directories(folder.path() / "img");
    }

    fs::path img(const std::string& name) const { return folder.path() / "img" / name; }

    // The shown names of all listed files, in the browser's order.
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (int i = 0; i < browser.fileCount(); ++i) names.push_back(browser.picture(i).shownName);
        return names;
    }

    test_support::TempFolder folder;
    std::vector<Shown> shown;
    ImageBrowser browser;
};

TEST_F(ImageBrowserTest, ListsPicturesByContentInCaseInsensitiveOrder) {
    WritePngPicture(img("Zeta.png"), 8, 8, Red);
    WriteBmpPicture(img("a.bmp"), 8, 8, Red);  // five bytes: listed
    WriteBmpPicture(img("b.bm"), 8, 8, Red);   // four bytes: never listed
    WriteJpegPicture(img("beta.JPG"), 8, 8, Red);
    WritePngPicture(img("notes.txt"), 8, 8, Red);      // a picture named like a text file
    folder.write("img/readme.png", "just some text");  // a text file named like a picture
    folder.write("img/empty.jpg", "");
    folder.write("img/one.bmp", "B");
    fs::create_directory(img("album.png"));
    ASSERT_EQ(mkfifo(img("pipe.png").c_str(), 0600), 0);  // opening it would block the scan
    browser.rescan();
    // Files are kept by their content, not their extension: the PNG named notes.txt is listed,
    // while readme.png, the empty and one-byte files, the folder and the pipe are not. The order
    // ignores letter case, so Zeta.png comes last.
    EXPECT_EQ(listed(), (std::vector<std::string>{"a.bmp", "beta.JPG", "notes.txt", "Zeta.png"}));
    EXPECT_EQ(browser.selectedName(), "a.bmp");
    EXPECT_EQ(browser.geometry().fileCount(), 4);
}

TEST_F(ImageBrowserTest, EmptyOrMissingFolderSelectsNoFile) {
    browser.rescan();
    EXPECT_EQ(browser.fileCount(), 0);
    EXPECT_EQ(browser.selectedName(), "NoFile");
    browser.resize(250, 400);
    EXPECT_EQ(browser.geometry().scrollInfo(), (BrowserScrollInfo{0, 0, 3, 0}));
    EXPECT_EQ(browser.click(50, 50), -1);
    EXPECT_EQ(browser.selectedName(), "NoFile");

    // A folder that does not exist behaves like an empty one and shows no message.
    browser.setFolder(folder.path() / "nowhere");
    browser.rescan();
    EXPECT_EQ(browser.fileCount(), 0);
    EXPECT_EQ(browser.selectedName(), "NoFile");
    EXPECT_TRUE(shown.empty());
}

TEST_F(ImageBrowserTest, OnlyAClickChangesTheSelectedIndex) {
    for (const char* name : {"p1.png", "p2.png", "p3.png"}) WritePngPicture(img(name), 8, 8, Red);
    browser.resize(250, 400);
    browser.rescan();
    EXPECT_EQ(browser.selectedIndex(), 0);
    EXPECT_EQ(browser.click(21 + 120, 21 + 120), -1);  // no file 3
    EXPECT_EQ(browser.selectedIndex(), 0);
    // At width 250 the grid has two columns, so (21, 141) lies in row 1, column 0, which is file
    // 2.
    EXPECT_EQ(browser.click(21, 141), 2);
    EXPECT_EQ(browser.selectedIndex(), 2);
    EXPECT_EQ(browser.selectedName(), "p3.png");
    EXPECT_EQ(browser.click(20, 50), -1);  // the left edge of file 0 selects nothing
    EXPECT_EQ(browser.selectedName(), "p3.png");

    // Rescanning sets the selected name back to the first file, now p0.png, but keeps index 2, so
    // name and index disagree until the next click.
    WritePngPicture(img("p0.png"), 8, 8, Red);
    browser.rescan();
    EXPECT_EQ(browser.selectedIndex(), 2);
    EXPECT_EQ(browser.selectedName(), "p0.png");
}

TEST_F(ImageBrowserTest, NameWithoutShiftJisFormIsShownButRefused) {
    const std::string hangul = "\xED\x95\x9C.png";    // U+D55C has no CP932 form
    const std::string japanese = "\xE7\x8C\xAB.png";  // 猫.png
    WritePngPicture(img(hangul), 8, 8, Red);
    WritePngPicture(img(japanese), 8, 8, Red);
    WritePngPicture(img("x.png"), 8, 8, Red);  // five bytes: listed
    browser.resize(400, 400);
    browser.rescan();
    // Names sort by their UTF-8 bytes, so the leading byte 0xE7 puts the Japanese name ahead of
    // the Hangul one at 0xED.
    ASSERT_EQ(listed(), (std::vector<std::string>{"x.png", japanese, hangul}));
    EXPECT_EQ(browser.picture(1).cp932, "\x94\x4C.png");
    EXPECT_FALSE(browser.picture(2).usable);
    // At width 400 there are three columns. Selecting file 1 makes selectedName return its CP932
    // form rather than the UTF-8 name.
    EXPECT_EQ(browser.click(21 + 120, 50), 1);
    EXPECT_EQ(browser.selectedName(), "\x94\x4C.png");
    // Clicking the unusable file still returns its index, but the selection stays on file 1 and
    // exactly one message is shown.
    EXPECT_EQ(browser.click(21 + 240, 50), 2);
    EXPECT_EQ(browser.selectedName(), "\x94\x4C.png");
    EXPECT_EQ(browser.selectedIndex(), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("Shift_JIS"), std::string::npos);
    EXPECT_EQ(shown[0].caption, "Corvane");
}

TEST_F(ImageBrowserTest, PicturesThatFailStayWhiteWithOneMessageEach) {
    WritePngPicture(img("good.png"), 640, 480, Red);
    const std::string png = folder.read("img/good.png");
    // The first third of a valid PNG: it is still listed, but its thumbnail fails.
    folder.write("img/cut.png", png.substr(0, png.size() / 3));
    folder.write("img/bad.jpg", std::string("\xFF\xD8\xFF\xDB", 4) + std::string(300, '\x11'));
    browser.resize(400, 400);
    browser.rescan();
    browser.waitForThumbnails();
    // Repeated calls report each failure only once.
    for (int repaint = 0; repaint < 3; ++repaint) browser.showNewFailures();
    ASSERT_EQ(shown.size(), 2u);
    for (const Shown& s : shown) {
        EXPECT_EQ(s.text, "Miss Load!!");
        EXPECT_EQ(s.caption, "error");
    }
    ASSERT_EQ(listed(), (std::vector<std::string>{"bad.jpg", "cut.png", "good.png"}));
    EXPECT_FALSE(browser.thumbnail(0));
    EXPECT_FALSE(browser.thumbnail(1));
    ASSERT_TRUE(browser.thumbnail(2));

    std::vector<std::uint32_t> pixels(400 * 400, 0);
    browser.paint(pixels.data(), 400, 400, 400);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 400 + x]; };
    EXPECT_EQ(at(15, 15), ImageBrowser::kHighlight);  // file 0 is selected
    EXPECT_EQ(at(70, 70), ImageBrowser::kWhite);      // its thumbnail stays white
    EXPECT_EQ(at(190, 70), ImageBrowser::kWhite);
    EXPECT_EQ(at(135, 15), ImageBrowser::kWhite);  // no highlight around file 1
    EXPECT_EQ(at(261, 21), 0xFFFF0000u);           // file 2: red, 100 x 75 at the top-left
    EXPECT_EQ(at(359, 94), 0xFFFF0000u);
    // Row 95 is just below the 75 rows of the thumbnail, and y 200 falls in row 1, where there is
    // no file.
    EXPECT_EQ(at(300, 95), ImageBrowser::kWhite);
    EXPECT_EQ(at(300, 200), ImageBrowser::kWhite);
}

TEST_F(ImageBrowserTest, RescanWhileThumbnailsAreMadeShowsOnlyTheNewFolder) {
    for (int i = 0; i < 30; ++i) {
        WriteBmpPicture(img("old" + std::to_string(100 + i) + ".bmp"), 300, 600, Red);
    }
    browser.resize(250, 400);
    browser.rescan();
    for (int i = 0; i < 30; ++i) fs::remove(img("old" + std::to_string(100 + i) + ".bmp"));
    WriteBmpPicture(img("new.bmp"), 640, 480, [](int, int) { return 0x0000FFu; });
    // This rescan starts while thumbnails of the 30 old files may still be in progress. Afterwards
    // only the new file's thumbnail remains, and no failures do.
    browser.rescan();
    browser.waitForThumbnails();
    ASSERT_EQ(browser.fileCount(), 1);
    const auto thumb = browser.thumbnail(0);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, 100);
    EXPECT_EQ(thumb->height, 75);
    browser.showNewFailures();
    EXPECT_TRUE(shown.empty());  // old pictures removed under the old work are not reported
}

TEST_F(ImageBrowserTest, ScrollingPaintsLaterRows) {
    for (int i = 0; i < 9; ++i) {
        WritePngPicture(img("pic" + std::to_string(i) + ".png"), 10 * (i + 1), 100, Red);
    }
    browser.resize(250, 240);
    browser.rescan();
    browser.waitForThumbnails();
    // Nine files in two columns make five rows and a 240-pixel window shows two, so the bottom
    // position leaves rows 3 and 4 in view.
    EXPECT_TRUE(browser.scroll(SB_BOTTOM));
    EXPECT_EQ(browser.geometry().firstRow(), 3);
    std::vector<std::uint32_t> pixels(250 * 240, 0);
    browser.paint(pixels.data(), 250, 240, 250);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 250 + x]; };
    // Row 3 holds files 6 (70 x 100) and 7 (80 x 100); row 4 file 8 (90 x 100).
    EXPECT_EQ(at(20 + 69, 60), 0xFFFF0000u);
    // Each thumbnail keeps its own width, so file 6 ends at x 89.
    EXPECT_EQ(at(20 + 70, 60), ImageBrowser::kWhite);
    EXPECT_EQ(at(140 + 79, 60), 0xFFFF0000u);
    EXPECT_EQ(at(140 + 80, 60), ImageBrowser::kWhite);
    EXPECT_EQ(at(20 + 89, 180), 0xFFFF0000u);
    EXPECT_EQ(at(140 + 50, 180), ImageBrowser::kWhite);
    // With first row 3, y 141 lies in the second visible row, row 4, whose first file is 8.
    EXPECT_EQ(browser.click(21, 141), 8);
    // Resizing the window brings the view back to the first row.
    browser.resize(250, 300);
    EXPECT_EQ(browser.geometry().firstRow(), 0);
}

}  // namespace
}  // namespace editor
