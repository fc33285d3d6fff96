/*
 * Tests thumbnail making. `ThumbnailSizeFor` fits a picture's size within 100 pixels.
 * `ReadThumbnail` turns BMP, PNG and JPEG files written by the helper writers into top-down pixel
 * rows, or fills a ThumbnailFailure with a text and a caption. `ThumbnailMaker` reads a list of
 * files on other threads once `start` is called. After `waitUntilFinished`, a test reads the
 * results by list index with `thumbnail` and drains the errors with `takeFailures`. A new `start`
 * must replace the results of the list before it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "editor/core/Thumbnails.h"
#include "tests/editor/core/BrowserPictures.h"
#include "tests/support/TempFolder.h"

namespace editor {
namespace {

// Colours are written as 0xRRGGBB; the read pixels come back with 0xFF in the top byte, so red
// reads as 0xFFFF0000.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

TEST(ThumbnailsTest, SizeIsProportionalWithin100) {
    struct Case {
        int width, height;
        ThumbnailSize size;
    };
    // The longer side becomes 100 and the other side is scaled and cut down: 333 x 1000 gives
    // 33.3, so 33. A small picture is enlarged (50 x 40 to 100 x 80), a thin side keeps at least
    // 1, and a zero width gives 0 x 0.
    for (const Case c :
         {Case{640, 480, {100, 75}}, Case{300, 600, {50, 100}}, Case{100, 100, {100, 100}},
          Case{50, 40, {100, 80}}, Case{1024, 768, {100, 75}}, Case{333, 1000, {33, 100}},
          Case{1000, 1, {100, 1}}, Case{1, 1000, {1, 100}}, Case{0, 10, {0, 0}}}) {
        EXPECT_EQ(ThumbnailSizeFor(c.width, c.height), c.size) << c.width << "x" << c.height;
    }
}

// A 640 x 480 picture, red in its top half and blue in the bottom half, with a green column
// at the far left.
std::uint32_t Halves(int x, int y) {
    // Six columns of 640 scale to under one column of 100 (6 * 100 / 640 = 0.94), which makes the
    // left-column check a test of how the scaling samples.
    if (x < 6) return 0x00FF00;
    return y < 240 ? kRed : kBlue;
}

TEST(ThumbnailsTest, ReadsEachFormatIntoATopDownThumbnail) {
    test_support::TempFolder folder;
    WriteBmpPicture(folder.path() / "halves.bmp", 640, 480, Halves);
    WritePngPicture(folder.path() / "halves.png", 640, 480, Halves);
    for (const char* name : {"halves.bmp", "halves.png"}) {
        ThumbnailFailure failure;
        // On failure the message and caption land in `failure`, and the assertion prints them.
        const auto thumb = ReadThumbnail((folder.path() / name).c_str(), failure);
        ASSERT_TRUE(thumb) << name << failure.text;
        ASSERT_EQ(thumb->width, 100);
        ASSERT_EQ(thumb->height, 75);
        auto at = [&](int x, int y) {
            // Rows are 100 pixels wide and stored one after another.
            return thumb->pixels[static_cast<std::size_t>(y) * 100 + x];
        };
        EXPECT_EQ(at(50, 0), 0xFFFF0000u) << name;   // top: red
        // Row 74 is the last row, so blue at the bottom shows the rows are top-down for both
        // formats.
        EXPECT_EQ(at(50, 74), 0xFF0000FFu) << name;  // bottom: blue
        EXPECT_EQ(at(0, 30), 0xFF00FF00u) << name;   // the green column survives the scaling
        EXPECT_EQ(at(99, 30), 0xFFFF0000u) << name;
    }
}

TEST(ThumbnailsTest, TallPictureFillsTheHeight) {
    test_support::TempFolder folder;
    // 300 x 600 is tall, so the height fills 100 and the width becomes 50.
    WriteJpegPicture(folder.path() / "tall.jpg", 300, 600, [](int, int) { return 0x808080u; });
    ThumbnailFailure failure;
    const auto thumb = ReadThumbnail((folder.path() / "tall.jpg").c_str(), failure);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, 50);
    EXPECT_EQ(thumb->height, 100);
    const std::uint32_t grey = thumb->pixels[25 * 50 + 25];
    // JPEG is lossy, so only the green byte is checked, within 3 of the grey that was written.
    EXPECT_NEAR(static_cast<int>((grey >> 8) & 0xFF), 0x80, 3);
}

TEST(ThumbnailsTest, UnreadablePicturesGiveOneMessage) {
    test_support::TempFolder folder;
    WritePngPicture(folder.path() / "whole.png", 64, 64, [](int, int) { return kRed; });
    const std::string png = folder.read("whole.png");
    // The first half of a valid PNG, so the file ends mid-stream.
    folder.write("cut.png", png.substr(0, png.size() / 2));
    folder.write("broken.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, 'x'));
    // Starts with "BM" but is no bitmap; unlike the other failures, this one must get its own
    // text.
    folder.write("text.bmp", "BM but not a bitmap at all");
    // A folder whose name ends in .png must fail like an unreadable file.
    std::filesystem::create_directory(folder.path() / "folder.png");
    struct Case {
        const char* name;
        const char* text;
        const char* caption;
    };
    for (const Case c :
         {Case{"cut.png", "Miss Load!!", "error"}, Case{"broken.jpg", "Miss Load!!", "error"},
          Case{"text.bmp", "ビットマップではありません!!", "error"},
          Case{"folder.png", "Miss Load!!", "error"},
          Case{"missing.png", "Miss Load!!", "error"}}) {
        ThumbnailFailure failure;
        EXPECT_FALSE(ReadThumbnail((folder.path() / c.name).c_str(), failure)) << c.name;
        EXPECT_EQ(failure.text, c.text) << c.name;
        EXPECT_EQ(failure.caption, c.caption) << c.name;
    }
    ThumbnailFailure failure;
    // A null path gets its own text and caption.
    EXPECT_FALSE(ReadThumbnail(nullptr, failure));
    EXPECT_EQ(failure.text, "No File!!");
    EXPECT_EQ(failure.caption, "Corvane");
}

TEST(ThumbnailMakerTest, MakesThumbnailsOffTheCallersThreadAndNotifies) {
    test_support::TempFolder folder;
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 6; ++i) {
        files.push_back(folder.path() / ("p" + std::to_string(i) + ".png"));
        WritePngPicture(files.back(), 64 + i, 64, [](int, int) { return kBlue; });
    }
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> notifications{0};
    std::atomic<bool> onCaller{false};
    // The callback runs on the maker's threads, so the count and the flag are atomic.
    ThumbnailMaker maker(2, [&] {
        if (std::this_thread::get_id() == caller) onCaller = true;
        ++notifications;
    });
    maker.start(files);
    // After this call the callbacks have all run, so the counts are final.
    maker.waitUntilFinished();
    EXPECT_FALSE(onCaller);
    EXPECT_EQ(notifications, 6);
    for (int i = 0; i < 6; ++i) {
        const auto thumb = maker.thumbnail(i);
        ASSERT_TRUE(thumb) << i;
        // The width 64 + i becomes 100 and the height is scaled to match: i = 5 gives 6400 / 69 =
        // 92.
        EXPECT_EQ(thumb->height, 64 * 100 / (64 + i)) << i;
    }
    EXPECT_TRUE(maker.takeFailures().empty());
    // An index past the list gives no thumbnail.
    EXPECT_FALSE(maker.thumbnail(6));
}

TEST(ThumbnailMakerTest, NewStartDropsTheOldWork) {
    test_support::TempFolder folder;
    // The old list: many tall pictures and broken ones. The new list: wide pictures.
    std::vector<std::filesystem::path> old;
    // Forty entries, even ones real 300 x 600 pictures and odd ones broken, so the old list has
    // both results and failures that could leak.
    for (int i = 0; i < 40; ++i) {
        old.push_back(folder.path() / ("old" + std::to_string(i) + ".bmp"));
        if (i % 2 == 0) {
            WriteBmpPicture(old.back(), 300, 600, [](int, int) { return kRed; });
        } else {
            folder.write(old.back().filename(), "BM broken");
        }
    }
    std::vector<std::filesystem::path> fresh;
    for (int i = 0; i < 3; ++i) {
        fresh.push_back(folder.path() / ("new" + std::to_string(i) + ".bmp"));
        WriteBmpPicture(fresh.back(), 640, 480, [](int, int) { return kBlue; });
    }
    ThumbnailMaker maker(2);
    // Several rounds give the old list more chances to be dropped at different points of its work.
    for (int round = 0; round < 5; ++round) {
        maker.start(old);
        // The second start comes at once, so old work may still be running when it is replaced.
        maker.start(fresh);
        maker.waitUntilFinished();
        for (int i = 0; i < 3; ++i) {
            const auto thumb = maker.thumbnail(i);
            ASSERT_TRUE(thumb);
            EXPECT_EQ(thumb->width, 100);
            EXPECT_EQ(thumb->height, 75);
            // A 100 x 75 blue pixel shows the result came from the fresh list, not from an old red
            // tall picture at the same index.
            EXPECT_EQ(thumb->pixels[0], 0xFF0000FFu);
        }
        // Only three results exist after the fresh start, though the old list had forty.
        EXPECT_FALSE(maker.thumbnail(3));
        EXPECT_TRUE(maker.takeFailures().empty()) << "a failure of the dropped list came through";
    }
}

TEST(ThumbnailMakerTest, FailuresAreGivenOutOnce) {
    test_support::TempFolder folder;
    folder.write("a.jpg", std::string("\xFF\xD8", 2) + "garbage");
    folder.write("b.png", "\x89PNG truncated");
    ThumbnailMaker maker(2);
    maker.start({folder.path() / "a.jpg", folder.path() / "b.png"});
    maker.waitUntilFinished();
    std::vector<ThumbnailFailure> failures = maker.takeFailures();
    ASSERT_EQ(failures.size(), 2u);
    // With more than one thread the failures come in no fixed order, so they are sorted by index
    // first.
    std::sort(failures.begin(), failures.end(),
              [](const auto& a, const auto& b) { return a.index < b.index; });
    EXPECT_EQ(failures[0].index, 0);
    EXPECT_EQ(failures[1].index, 1);
    // `takeFailures` empties the list, so a second call gets nothing.
    EXPECT_TRUE(maker.takeFailures().empty());
    EXPECT_FALSE(maker.thumbnail(0));
    // Failed entries hold no thumbnail.
    EXPECT_FALSE(maker.thumbnail(1));
}

}  // namespace
}  // namespace editor
