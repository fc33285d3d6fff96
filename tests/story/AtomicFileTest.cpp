/*
 * Tests writeFileAtomically. A write either creates or fully replaces the file. A failed write
 * leaves the old contents in place and adds nothing else to the folder.
 */
#include "story/AtomicFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace story {
namespace {

using test_support::FileSizeLimit;
using test_support::TempFolder;

// Counts every entry, files and folders alike, without looking into subfolders.
std::size_t filesIn(const std::filesystem::path& path) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path)) {
        ++count;
    }
    return count;
}

TEST(AtomicFileTest, CreatesAndReplacesFiles) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "game.qsf";
    ASSERT_TRUE(writeFileAtomically(file, "first\r\n"));
    EXPECT_EQ(folder.read("game.qsf"), "first\r\n");
    ASSERT_TRUE(writeFileAtomically(file, ""));
    EXPECT_EQ(folder.read("game.qsf"), "");
    // One entry after two writes shows that no temporary file was left beside the target.
    EXPECT_EQ(filesIn(folder.path()), 1u);
}

TEST(AtomicFileTest, FailuresLeaveTheOldFileAndNoTemporary) {
    TempFolder folder;
    const std::string old(100, 'o');
    folder.write("game.qsf", old);
    {
        // While this limit is in scope, a file may grow to only 50 bytes, so the 200-byte write
        // fails.
        FileSizeLimit fullDisk(50);
        EXPECT_FALSE(writeFileAtomically(folder.path() / "game.qsf", std::string(200, 'n')));
    }
    EXPECT_EQ(folder.read("game.qsf"), old);

    std::filesystem::create_directory(folder.path() / "dat");
    EXPECT_FALSE(writeFileAtomically(folder.path() / "dat", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "dat"));

    EXPECT_FALSE(writeFileAtomically(folder.path() / "missing" / "1.dat", "x"));
    // The two entries are game.qsf and the dat folder; the write into the missing folder created
    // nothing.
    EXPECT_EQ(filesIn(folder.path()), 2u);
}

}  // namespace
}  // namespace story
