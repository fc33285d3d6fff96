/*
 * Tests readPage, which finds a page's number line in its dat file and turns the lines after it
 * into commands and text blocks. PageReadTest writes CRLF files into a temporary project and reads
 * them as the chosen Reader, with messages collected in the log. The cases cover file naming, text
 * blocks and their 64-line limit, what ends a page, the 255-byte pieces of long lines, and the
 * results and messages for a missing file or page.
 */
#include "story/CommandLines.h"
#include "story/PageFile.h"

#include "tests/story/TempFolder.h"

#include <gtest/gtest.h>

namespace story {
namespace {

class PageReadTest : public ::testing::Test {
protected:
    // The file number names the dat file directly, so each page must be written into file page /
    // 100.
    void writePages(int file, const std::vector<std::string>& lines) {
        folder.write("dat/" + std::to_string(file) + ".dat", crlfLines(lines));
    }

    // Reads as the player unless a test passes Reader::Editor, which changes the state of Select
    // blocks.
    PageReadResult read(std::int32_t page, Reader reader = Reader::Player) {
        return readPage(folder.path(), page, reader, log.sink());
    }

    static std::vector<std::string> commandLines(const PageScript& script) {
        std::vector<std::string> lines;
        for (const ScriptCommand& command : script.commands) {
            lines.push_back(command.line);
        }
        return lines;
    }

    TempFolder folder;
    MessageLog log;
};

// The file number is page / 100 in integer division: 199 gives 1 and 1234 gives 12.
TEST(PageFileNameTest, HundredPagesPerFile) {
    EXPECT_EQ(pageFileName(100), std::filesystem::path("dat/1.dat"));
    EXPECT_EQ(pageFileName(199), std::filesystem::path("dat/1.dat"));
    EXPECT_EQ(pageFileName(250), std::filesystem::path("dat/2.dat"));
    EXPECT_EQ(pageFileName(1234), std::filesystem::path("dat/12.dat"));
}

TEST_F(PageReadTest, ReadsOnlyTheAskedPageFromItsFile) {
    // Pages need not be in order within a file. Page 102 starts after its number line and runs to
    // the end of the file.
    writePages(1, {"103", "Sleep,3,0", "101", "Sleep,1,0", "102", "Sleep,2,0", "Next,103,0"});
    writePages(2, {"250", "Next,-1,0"});

    const PageReadResult page102 = read(102);
    EXPECT_EQ(page102.status, PageReadStatus::Read);
    EXPECT_EQ(page102.script.page, 102);
    EXPECT_EQ(commandLines(page102.script), (std::vector<std::string>{"Sleep,2,0", "Next,103,0"}));

    const PageReadResult page250 = read(250);
    ASSERT_EQ(page250.script.commands.size(), 1u);
    EXPECT_EQ(page250.script.commands[0].kind, CommandKind::Next);
    EXPECT_EQ(parseNext(page250.script.commands[0].line).page, -1);
    // A successful read adds no message.
    EXPECT_TRUE(log.texts.empty());
}

TEST_F(PageReadTest, TextAndSelectBlocksCarryTheirLines) {
    writePages(1, {"100", "Text,2,10,20,300,80,24,255,128,0,-1,50,3,0", "/,first ", "/,second",
                   "Select,1,150,0,400,640,40,20,1,2,3,0,4,0", "/,choice", "Next,101,0"});

    // Text and Select commands get block indexes 0, 1 and so on in order, and other commands get
    // -1. Text lines lose their "/," prefix and keep trailing blanks.
    const PageScript player = read(100).script;
    ASSERT_EQ(player.commands.size(), 3u);
    EXPECT_EQ(player.commands[0].block, 0);
    EXPECT_EQ(player.commands[1].block, 1);
    EXPECT_EQ(player.commands[2].kind, CommandKind::Next);
    EXPECT_EQ(player.commands[2].block, -1);

    const TextBlock& text = player.blocks[0];
    EXPECT_EQ(text.state, 1);
    EXPECT_EQ(text.count, 2);
    EXPECT_EQ(text.lines[0], "first ");
    EXPECT_EQ(text.lines[1], "second");
    EXPECT_EQ(text.speed, 50);
    EXPECT_EQ(text.fill, -1);
    EXPECT_EQ(text.font, 3);
    EXPECT_EQ(text.green, 128);

    const TextBlock& choice = player.blocks[1];
    EXPECT_EQ(choice.state, 0);
    EXPECT_EQ(choice.target, 150);
    EXPECT_EQ(choice.speed, 0);
    EXPECT_EQ(choice.lines[0], "choice");

    // The same file read as the editor gives the Select block state 2 instead of 0.
    EXPECT_EQ(read(100, Reader::Editor).script.blocks[1].state, 2);
}

TEST_F(PageReadTest, EmptyAndMissingTextLines) {
    // Each line starting with "/" fills one text line, and only what follows "/," is kept. Lines a
    // block promises but never gets stay empty, and the next command is read normally.
    writePages(1, {"100", "Text,4,0,0,0,0,0,0,0,0,-1,0,0,0", "/,", "/", "/abc", "Sleep,1,0",
                   "Text,3,0,0,0,0,0,0,0,0,-1,0,0,0", "/,only one", "Next,101,0"});
    const PageScript page = read(100).script;
    ASSERT_EQ(page.commands.size(), 4u);
    EXPECT_EQ(page.blocks[0].lines[0], "");
    EXPECT_EQ(page.blocks[0].lines[1], "");
    EXPECT_EQ(page.blocks[0].lines[2], "");  // "/" without comma has no text either
    EXPECT_EQ(page.blocks[0].lines[3], "");  // promised but missing
    EXPECT_EQ(page.commands[1].line, "Sleep,1,0");
    EXPECT_EQ(page.blocks[1].lines[0], "only one");
    EXPECT_EQ(page.blocks[1].lines[1], "");
    EXPECT_EQ(page.commands[3].line, "Next,101,0");
}

TEST_F(PageReadTest, ABlockHoldsAtMostSixtyFourLines) {
    std::vector<std::string> lines = {"100", "Text,64,0,0,0,0,0,0,0,0,-1,0,0,0"};
    for (int index = 0; index < 64; ++index) {
        lines.push_back("/,line " + std::to_string(index));
    }
    lines.push_back("Sleep,5,0");
    lines.push_back("Select,99,150,0,0,0,0,0,0,0,0,-1,0,0");
    // 65 choice lines, one more than a block holds, under a Select that promises 99.
    for (int index = 0; index < 65; ++index) {
        lines.push_back("/,choice " + std::to_string(index));
    }
    lines.push_back("Next,101,0");
    writePages(1, lines);

    const PageScript page = read(100).script;
    ASSERT_EQ(page.commands.size(), 4u);  // text lines past the 64th are passed over
    EXPECT_EQ(page.blocks[0].lines[63], "line 63");
    EXPECT_EQ(page.commands[1].line, "Sleep,5,0");
    EXPECT_EQ(page.blocks[1].count, 64);  // a count above 64 is held to the block's size
    EXPECT_EQ(page.blocks[1].lines[63], "choice 63");
    EXPECT_EQ(page.commands[3].line, "Next,101,0");
}

TEST_F(PageReadTest, TheFirstLineThatIsNoCommandEndsThePage) {
    // "Imagery" is a command by prefix and "image" is not, so page 100 ends after one line. " 102"
    // ends page 101 yet is still found as page 102, and "-7" ends page 102.
    writePages(1, {"100", "Imagery,x ,0,0,0,0", "image,y ,0,0,0,0", "Sleep,1,0", "101", "Sleep,2,0",
                   " 102", "Sleep,3,0", "-7", "Sleep,4,0"});
    EXPECT_EQ(commandLines(read(100).script), (std::vector<std::string>{"Imagery,x ,0,0,0,0"}));
    EXPECT_EQ(commandLines(read(101).script), (std::vector<std::string>{"Sleep,2,0"}));
    EXPECT_EQ(commandLines(read(102).script), (std::vector<std::string>{"Sleep,3,0"}));
}

TEST_F(PageReadTest, LongLinesComeBackInPiecesOf255Bytes) {
    // Lines are read in pieces of at most 255 bytes. This 254-byte line fits whole.
    const std::string exact254 = "Wav," + std::string(250, 'a');
    // 4 + 251 + 9 = 264 bytes: the first 255 bytes are one command, and the last 9, "Sleep,5,0",
    // are read as the next line.
    const std::string split = "Wav," + std::string(251, 'b') + "Sleep,5,0";  // 264 bytes
    // 300 bytes: the first piece is "/," plus 253 x's, and the 45 x's left over end page 101.
    const std::string longText = "/," + std::string(298, 'x');
    // 6 + 249 = 255 bytes, so the piece ends exactly before its CRLF.
    const std::string exact255 = "Sleep," + std::string(249, '0');
    writePages(
        1, {"100", exact254, split, "Text,1,0,0,0,0,0,0,0,0,-1,0,0,0", "/," + std::string(252, 't'),
            "Next,101,0", "101", "Text,2,0,0,0,0,0,0,0,0,-1,0,0,0", longText, "Sleep,9,0", "102",
            exact255, "Sleep,7,0"});

    const PageScript page100 = read(100).script;
    ASSERT_EQ(page100.commands.size(), 5u);
    EXPECT_EQ(page100.commands[0].line, exact254);
    EXPECT_EQ(page100.commands[1].line, split.substr(0, 255));
    EXPECT_EQ(page100.commands[2].line, "Sleep,5,0");  // the rest of the long line
    // A 254-byte text line fits in one piece, so its 252 t's are kept whole.
    EXPECT_EQ(page100.blocks[0].lines[0], std::string(252, 't'));

    // The rest of a long text line is no text line and no command: the page ends there.
    const PageScript page101 = read(101).script;
    ASSERT_EQ(page101.commands.size(), 1u);
    EXPECT_EQ(page101.blocks[0].lines[0], std::string(253, 'x'));

    // A line of exactly 255 bytes leaves its line end as an empty line, which ends the page.
    EXPECT_EQ(commandLines(read(102).script), (std::vector<std::string>{exact255}));
}

TEST_F(PageReadTest, MissingFileOrPageGivesAnEmptyPageAndItsMessage) {
    // With no dat file the status is FileUnreadable and a message is logged.
    EXPECT_EQ(read(100).status, PageReadStatus::FileUnreadable);
    writePages(1, {"100", "Sleep,1,0"});
    // When the file exists but lacks the page, the status is PageMissing with no commands, and a
    // second message is logged after the first.
    const PageReadResult missing = read(101);
    EXPECT_EQ(missing.status, PageReadStatus::PageMissing);
    EXPECT_TRUE(missing.script.commands.empty());
    EXPECT_EQ(log.texts,
              (std::vector<std::string>{"読み込みに失敗しました。", "そのページは存在しません。"}));
}

}  // namespace
}  // namespace story
