/*
 * Tests the failure messages of Load and the BMP writer SaveBmp. Load failures show one message
 * with the caption "error": a null path or unreadable path keeps the slot, while content that is
 * not a picture empties it. SaveBmp writes a 14-byte file header, the slot's 40-byte kept header
 * and padded rows. It writes through a temporary ".saving" file, so a failed save leaves the old
 * file whole and no temporary file behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "surface/BitmapHeader.h"
#include "tests/support/PictureWriters.h"
#include "tests/surface/core/SurfaceFixture.h"

namespace surface::testing {
namespace {

class LoadMessages : public SurfaceFixture {};

TEST_F(LoadMessages, EachFailureShowsItsTextWithCaptionErrorAndLeavesTheSlotAsSpecified) {
    ASSERT_TRUE(pictures::WriteBytes(PathOf("notes.txt"), {'h', 'e', 'l', 'l', 'o', '\r', '\n'}));
    ASSERT_TRUE(pictures::WriteBytes(PathOf("empty.bmp"), {}));
    ASSERT_TRUE(pictures::WriteBytes(PathOf("bm-only.bmp"), {'B', 'M', 0, 0}));
    struct Case {
        const char* name;
        const char* path;
        const char* message;
        bool slotKept;
    };
    const std::string text = PathOf("notes.txt"), empty = PathOf("empty.bmp"),
                      bmOnly = PathOf("bm-only.bmp"), missing = PathOf("missing.bmp"),
                      directory = PathOf("folder.bmp");
    ASSERT_EQ(mkdir(directory.c_str(), 0755), 0);
    // The first two texts come with the slot kept; the third, for content that is not a bitmap,
    // comes with the slot emptied. The "BM" case shows that the two signature bytes alone are not
    // enough.
    const Case cases[] = {
        {"null path", nullptr, "No File!!", true},
        {"missing file", missing.c_str(), "Miss Load!!", true},
        {"folder", directory.c_str(), "Miss Load!!", true},
        {"text file", text.c_str(), "ビットマップではありません!!", false},
        {"empty file", empty.c_str(), "ビットマップではありません!!", false},
        {"BM and nothing else", bmOnly.c_str(), "ビットマップではありません!!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank.Create(1, 2, 2, 0x0000FF00);
        messages.clear();
        EXPECT_FALSE(bank.Load(1, c.path));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, c.message);
        EXPECT_EQ(messages[0].second, "error");
        // The slot is filled just before each load, so slotKept tells whether the failure cleared
        // it.
        EXPECT_EQ(bank.slot(1).empty(), !c.slotKept);
    }
}

TEST_F(LoadMessages, CopyingFromASlotLeftEmptyByAFailedLoadChangesNothing) {
    ASSERT_TRUE(pictures::WriteBytes(PathOf("notes.txt"), {'h', 'i'}));
    bank.Create(0, 4, 4, 0x00123456);
    const PixelBytes before = bank.slot(0).bits;
    bank.Load(1, PathOf("notes.txt").c_str());
    // The failed load emptied slot 1, so neither copy nor composite has a source to read.
    bank.CopySlot(0, 0, 0, 4, 4, 1, 0, 0, SRCCOPY);
    bank.Composite(0, 0, 0, 4, 4, 1, 0, 0, KeyNone, -1);
    EXPECT_EQ(bank.slot(0).bits, before);
}

class SaveBmp : public SurfaceFixture {};

TEST_F(SaveBmp, TwoByTwoSlotWritesTheSeventyBytesOfTheLayout) {
    bank.Create(0, 2, 2, 0x00030201);
    ASSERT_TRUE(bank.SaveBmp(0, PathOf("out.bmp").c_str()));
    const std::vector<std::uint8_t> bytes = pictures::ReadBytes(PathOf("out.bmp"));
    // 70 = 14 file header + 40 info header + 2 rows of 8 bytes (6 pixel bytes and 2 zero padding
    // bytes).
    ASSERT_EQ(bytes.size(), 70u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(ReadLe32(&bytes[2]), 70u);
    EXPECT_EQ(ReadLe32(&bytes[6]), 0u);
    EXPECT_EQ(ReadLe32(&bytes[10]), 54u);
    // Bytes 14 to 53 are the 40-byte header kept in the slot, written unchanged.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 14, bytes.begin() + 54),
              bank.slot(0).header);
    const std::vector<std::uint8_t> row = {3, 2, 1, 3, 2, 1, 0, 0};  // blue, green, red
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 54, bytes.begin() + 62), row);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 62, bytes.end()), row);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveBmp, WindowSizedSlotWritesHeadersAndRowsAndLoadsBackIdentically) {
    bank.Create(0, 640, 480, 0x00102030);
    SetPixel(0, 0, 0, {9, 8, 7});
    SetPixel(0, 639, 479, {1, 2, 3});
    ASSERT_TRUE(bank.SaveBmp(0, PathOf("screen.bmp").c_str()));
    // 640 * 3 = 1920 bytes per row needs no padding, so 54 + 1920 * 480 = 921654.
    EXPECT_EQ(std::filesystem::file_size(PathOf("screen.bmp")), 921654u);
    ASSERT_TRUE(bank.Load(1, PathOf("screen.bmp").c_str()));
    EXPECT_EQ(bank.slot(1).bits, bank.slot(0).bits);
    EXPECT_EQ(bank.slot(1).header, bank.slot(0).header);
    // A save that succeeds leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(PathOf("screen.bmp.saving")));
}

TEST_F(SaveBmp, KeptFileHeaderIsWrittenWithSizesThatMatchThePixels) {
    pictures::BmpFile odd;  // a valid file whose header says biSizeImage 0 and 16 colours
    odd.width = 1;
    odd.height = 1;
    odd.clrUsed = 16;
    odd.paletteBgrx.assign(64, 0);
    odd.pixels = {7, 8, 9, 0};
    std::vector<std::uint8_t> bytes = odd.Bytes();
    // Offset 20 of the info header is biSizeImage, set to 0 here; the file still loads.
    WriteLe32(&bytes[14 + 20], 0);
    ASSERT_TRUE(pictures::WriteBytes(PathOf("odd.bmp"), bytes));
    ASSERT_TRUE(bank.Load(0, PathOf("odd.bmp").c_str()));
    ASSERT_TRUE(bank.SaveBmp(0, PathOf("again.bmp").c_str()));
    ASSERT_TRUE(bank.Load(1, PathOf("again.bmp").c_str()));
    EXPECT_EQ(Pixel(1, 0, 0), (Bgr{7, 8, 9}));
    // 58 = 54 + one 4-byte row, so the 64 palette bytes are not written back.
    EXPECT_EQ(std::filesystem::file_size(PathOf("again.bmp")), 58u);
}

TEST_F(SaveBmp, FailureShowsTheMessageAndLeavesTheOldFileWhole) {
    bank.Create(0, 2, 2, 0x00FFFFFF);
    ASSERT_TRUE(bank.SaveBmp(0, PathOf("keep.bmp").c_str()));
    const std::vector<std::uint8_t> old = pictures::ReadBytes(PathOf("keep.bmp"));

    // A folder where the target should be: nothing can be renamed over it.
    std::filesystem::create_directories(PathOf("taken.bmp"));
    bank.Create(1, 4, 4, 0);
    // Both failures show the same message with the caption "error", as the check on the first
    // shows.
    EXPECT_FALSE(bank.SaveBmp(1, PathOf("taken.bmp").c_str()));
    EXPECT_FALSE(bank.SaveBmp(1, PathOf("no-such-folder/x.bmp").c_str()));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (std::pair<std::string, std::string>{"保存に失敗しました。", "error"}));

    // A read-only folder: the temporary file cannot be made, the old picture stays.
    if (::geteuid() != 0) {
        // Skipped for root, which can write to a read-only folder anyway.
        std::filesystem::permissions(
            folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(bank.SaveBmp(1, PathOf("keep.bmp").c_str()));
        // Write permission comes back before the old file is read and before the folder is listed.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        EXPECT_EQ(pictures::ReadBytes(PathOf("keep.bmp")), old);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().string().find(".saving"), std::string::npos) << entry.path();
    }
}

TEST_F(SaveBmp, NothingIsWrittenForAnEmptySlotOrANullPath) {
    // Unlike Load with a null path, which shows a message, a failed save of an empty slot or to a
    // null path shows nothing.
    EXPECT_FALSE(bank.SaveBmp(2, PathOf("empty.bmp").c_str()));
    bank.Create(0, 2, 2, 0);
    EXPECT_FALSE(bank.SaveBmp(0, nullptr));
    EXPECT_FALSE(std::filesystem::exists(PathOf("empty.bmp")));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace surface::testing
