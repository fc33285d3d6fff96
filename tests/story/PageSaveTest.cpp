#include "story/CommandLines.h"
#include "story/PageFile.h"

#include "tests/story/FileSizeLimit.h"
#include "tests/story/TempFolder.h"

#include <gtest/gtest.h>

namespace story {
namespace {

class PageSaveTest : public ::testing::Test {
protected:
    // A page of plain commands (no blocks).
    static PageScript page(std::int32_t number, const std::vector<std::string>& lines) {
        PageScript script;
        script.page = number;
        for (const std::string& line : lines) {
            script.commands.push_back({line, commandKindOf(line), -1});
        }
        return script;
    }

    PageWriteStatus save(const PageScript& script) {
        return savePage(folder.path(), script, log.sink());
    }

    static std::size_t filesIn(const std::filesystem::path& path) {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path)) {
            ++count;
        }
        return count;
    }

    TempFolder folder;
    MessageLog log;
};

TEST_F(PageSaveTest, CreatesTheFileWithTheBlockAndItsTextLines) {
    std::filesystem::create_directory(folder.path() / "dat");
    PageScript script = page(100, {"Image,sky.bmp ,0,0,0,3"});
    TextBlock block;
    block.count = 2;
    block.lines = {"one ", "two", "not written"};
    script.blocks.push_back(block);
    script.commands.push_back({"Text,2,0,0,640,480,16,255,255,255,-1,0,0,0", CommandKind::Text, 0});
    script.commands.push_back({"Next,101,0", CommandKind::Next, -1});

    EXPECT_EQ(save(script), PageWriteStatus::Written);
    EXPECT_EQ(folder.read("dat/1.dat"),
              "100\r\nImage,sky.bmp ,0,0,0,3\r\nText,2,0,0,640,480,16,255,255,255,-1,0,0,0\r\n"
              "/,one \r\n/,two\r\nNext,101,0\r\n");

    const PageScript back = readPage(folder.path(), 100, Reader::Player, log.sink()).script;
    ASSERT_EQ(back.commands.size(), 3u);
    EXPECT_EQ(back.blocks[0].lines[0], "one ");
    EXPECT_EQ(back.blocks[0].lines[2], "");
}

TEST_F(PageSaveTest, ReplacesTheBlockInPlaceAndKeepsEveryOtherByte) {
    // Other blocks hold what the editor would never write: LF-only line ends, a line longer
    // than 254 bytes and trailing text lines. They must come back byte for byte.
    const std::string before = "103\nSleep,3,0\r\n/,stray\r\n";
    const std::string after = "102\r\nWav," + std::string(300, 'w') + ",0\r\nNext,103,0";
    folder.write("dat/1.dat", before + "101\r\nSleep,1,0\r\nSleep,1,1\r\n" + after);

    EXPECT_EQ(save(page(101, {"Next,102,1"})), PageWriteStatus::Written);
    EXPECT_EQ(folder.read("dat/1.dat"), before + "101\r\nNext,102,1\r\n" + after);

    // A page not in the file is appended, after a line end for an unfinished last line.
    EXPECT_EQ(save(page(104, {"Sleep,4,0"})), PageWriteStatus::Written);
    EXPECT_EQ(folder.read("dat/1.dat"),
              before + "101\r\nNext,102,1\r\n" + after + "\r\n104\r\nSleep,4,0\r\n");
    EXPECT_TRUE(log.texts.empty());
}

TEST_F(PageSaveTest, LongLinesSplitForTheWriterAsForTheReader) {
    // The rest of a line longer than 254 bytes is a line of its own for the readers: here
    // it reads as the header of page 102, ahead of the real one.
    const std::string longLine = "Wav," + std::string(251, 'w');
    folder.write("dat/1.dat", "101\r\n" + longLine + "102,0\r\nSleep,1,0\r\n102\r\nSleep,2,0\r\n");

    EXPECT_EQ(save(page(102, {"Sleep,9,0"})), PageWriteStatus::Written);
    EXPECT_EQ(folder.read("dat/1.dat"),
              "101\r\n" + longLine + "\r\n102\r\nSleep,9,0\r\n102\r\nSleep,2,0\r\n");
    const PageScript back = readPage(folder.path(), 102, Reader::Player, log.sink()).script;
    ASSERT_EQ(back.commands.size(), 1u);
    EXPECT_EQ(back.commands[0].line, "Sleep,9,0");
}

TEST_F(PageSaveTest, APageWithoutCommandsWritesNothing) {
    folder.write("dat/1.dat", "101\r\nSleep,1,0\r\n");
    EXPECT_EQ(save(page(101, {})), PageWriteStatus::NothingToWrite);
    EXPECT_EQ(folder.read("dat/1.dat"), "101\r\nSleep,1,0\r\n");
}

TEST_F(PageSaveTest, AFailedWriteLeavesTheOldFileAsItWas) {
    const std::string old = "101\r\nSleep,1,0\r\n";
    folder.write("dat/1.dat", old);
    {
        FileSizeLimit fullDisk(8);  // the new file cannot be written whole
        EXPECT_EQ(save(page(101, {"Sleep,2,0", "Next,102,0"})), PageWriteStatus::Failed);
    }
    EXPECT_EQ(folder.read("dat/1.dat"), old);
    EXPECT_EQ(filesIn(folder.path() / "dat"), 1u);  // no temporary file left behind

    std::filesystem::create_directories(folder.path() / "dat/2.dat");  // cannot be replaced
    EXPECT_EQ(save(page(201, {"Sleep,2,0"})), PageWriteStatus::Failed);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "dat/2.dat"));

    EXPECT_EQ(save(page(301, {"Sleep,2,0"})), PageWriteStatus::Written);  // creates dat/3.dat
    std::filesystem::remove_all(folder.path() / "dat");
    EXPECT_EQ(save(page(101, {"Sleep,2,0"})), PageWriteStatus::Failed);  // no dat folder

    EXPECT_EQ(log.texts, std::vector<std::string>(3, "ファイルを作成できません。"));
}

class PageLinkTest : public PageSaveTest {
protected:
    void SetUp() override {
        for (std::int32_t number = 100; number < 106; ++number) {
            project.pages.push_back(newPageEntry(number));
        }
        project.pages[1].linkCount = 1;
    }

    LinkStatus link(std::int32_t from, std::int32_t to) {
        return linkPage(folder.path(), from, to, project, log.sink());
    }

    Project project;
};

TEST_F(PageLinkTest, AddsANextLineAsTheBlocksLastLine) {
    folder.write("dat/1.dat",
                 "100\r\nSleep,0,1\r\n101\r\nText,1,0,0,0,0,0,0,0,0,-1,0,0,0\r\n/"
                 ",hi\r\n102\r\nNext,100,0\r\n");

    EXPECT_EQ(link(101, 104), LinkStatus::Linked);
    EXPECT_EQ(folder.read("dat/1.dat"),
              "100\r\nSleep,0,1\r\n101\r\nText,1,0,0,0,0,0,0,0,0,-1,0,0,0\r\n/"
              ",hi\r\nNext,104,0\r\n102\r\nNext,100,0\r\n");
    EXPECT_EQ(project.pages[1].links[0], 104);
    EXPECT_EQ(project.pages[1].linkCount, 1);

    EXPECT_EQ(link(102, 105), LinkStatus::AlreadyLinked);
    EXPECT_EQ(project.pages[2].links[0], 0);
    EXPECT_EQ(link(100, 105), LinkStatus::Linked);
    EXPECT_EQ(project.pages[0].linkCount, 1);  // so that the check keeps the new link
    EXPECT_TRUE(log.texts.empty());
}

TEST_F(PageLinkTest, TheNextLineGoesWhereThePlayerStillReadsIt) {
    // Page 101's block ends for its readers at the blank line and at the unknown line;
    // a Next behind them, or after them, would never be reached.
    folder.write("dat/1.dat",
                 "101\r\nSleep,1,0\r\n\r\nNext,103,0\r\n102\r\nSleep,2,0\r\nsleep,0,0\r\n"
                 "Sleep,3,0\r\n");

    EXPECT_EQ(link(101, 104), LinkStatus::Linked);
    EXPECT_EQ(link(102, 105), LinkStatus::Linked);
    EXPECT_EQ(folder.read("dat/1.dat"),
              "101\r\nSleep,1,0\r\nNext,104,0\r\n\r\nNext,103,0\r\n102\r\nSleep,2,0\r\n"
              "Next,105,0\r\nsleep,0,0\r\nSleep,3,0\r\n");
    for (const std::int32_t page : {101, 102}) {
        const PageScript script = readPage(folder.path(), page, Reader::Player, log.sink()).script;
        ASSERT_FALSE(script.commands.empty());
        EXPECT_EQ(script.commands.back().kind, CommandKind::Next) << page;
    }
    EXPECT_EQ(link(101, 105), LinkStatus::AlreadyLinked);
}

TEST_F(PageLinkTest, ALongLineEndsTheBlockWhereTheReaderSplitsIt) {
    // Page 100's long line goes on with "5,0", which reads as a header; page 101's line of
    // 255 bytes leaves its line end as an empty line. The Next follows the cut piece
    // directly, where the readers start a new line.
    const std::string toHeader = "Wav," + std::string(251, 'w');
    const std::string exact255 = "Sleep," + std::string(249, '0');
    folder.write("dat/1.dat",
                 "100\r\n" + toHeader + "5,0\r\nSleep,1,0\r\n101\r\n" + exact255 + "\r\n");

    EXPECT_EQ(link(100, 104), LinkStatus::Linked);
    EXPECT_EQ(link(101, 104), LinkStatus::Linked);
    EXPECT_EQ(folder.read("dat/1.dat"), "100\r\n" + toHeader + "Next,104,0\r\n5,0\r\n" +
                                            "Sleep,1,0\r\n101\r\n" + exact255 +
                                            "Next,104,0\r\n\r\n");
    for (const std::int32_t page : {100, 101}) {
        const PageScript script = readPage(folder.path(), page, Reader::Player, log.sink()).script;
        ASSERT_EQ(script.commands.size(), 2u);
        EXPECT_EQ(script.commands[1].kind, CommandKind::Next) << page;
    }
}

TEST_F(PageLinkTest, RefusesPagesThatAreNotThere) {
    EXPECT_EQ(link(100, 101), LinkStatus::FileUnreadable);
    folder.write("dat/1.dat", "100\r\nSleep,0,1");
    EXPECT_EQ(link(103, 101), LinkStatus::PageMissing);
    EXPECT_EQ(link(106, 101), LinkStatus::NotInProject);
    EXPECT_EQ(link(99, 101), LinkStatus::NotInProject);
    EXPECT_EQ(log.texts,
              (std::vector<std::string>{"読み込みに失敗しました。", "そのページは存在しません。"}));

    EXPECT_EQ(link(100, 101), LinkStatus::Linked);  // the unfinished last line gets its line end
    EXPECT_EQ(folder.read("dat/1.dat"), "100\r\nSleep,0,1\r\nNext,101,0\r\n");
}

}  // namespace
}  // namespace story
