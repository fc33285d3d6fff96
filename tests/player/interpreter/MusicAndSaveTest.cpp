// Music, sounds, and the game state that save files keep.
#include "tests/player/interpreter/InterpreterFixture.h"

#include <fstream>

namespace player::testing {
namespace {

using MusicAndSave = InterpreterTest;

// calls is cleared after start(), so the expected list begins with what the first click triggers:
// "drop", then each Mid stops the old piece before playing the new one. The Mid after the click
// wait, whose last field is 1, only stops the music and sets the path to kNoMusicMark.
TEST_F(MusicAndSave, MidStopsTheOldPieceThenPlaysOrBlanksThePath) {
    writeProject(1);
    writePage(100, {"Mid,one.mid,0,0", "Mid,two.mid,0,0", "Wav,hit.wav,0", "Sleep,0,1",
                    "Mid,two.mid,0,1"});
    start();
    host.calls.clear();
    interpreter->click(0, 0);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"drop", "stopMusic", "music one.mid", "stopMusic",
                                        "music two.mid", "sound hit.wav"}));
    // The path is kept relative to the game folder, as it is stored in a save.
    EXPECT_EQ(interpreter->musicPath(), "mid/two.mid");

    interpreter->click(0, 0);
    EXPECT_EQ(host.calls.back(), "stopMusic");
    EXPECT_EQ(interpreter->musicPath().front(), kNoMusicMark);
}

TEST_F(MusicAndSave, MusicAndSoundNamesAreOpenedThroughTheFileSystemsEncoding) {
    writeProject(1);
    // Only the music file exists on disk, under its UTF-8 name; the page names both files in
    // CP932. The host receives UTF-8 names even for the missing sound file, while musicPath keeps
    // the CP932 bytes.
    std::ofstream(folder / "mid" / "曲.mid") << "x";
    writePage(100, {cp932("Mid,曲.mid,0,0"), cp932("Wav,音.wav,0")});
    startPlaying();
    EXPECT_EQ(host.callsStartingWith("music"), std::vector<std::string>{"music 曲.mid"});
    EXPECT_EQ(host.callsStartingWith("sound"), std::vector<std::string>{"sound 音.wav"});
    EXPECT_EQ(interpreter->musicPath(), cp932("mid/曲.mid"));
}

// A save is available only after the first click; on page 100 it holds {0, 7}. The pending
// Next,110 does not change the saved page.
TEST_F(MusicAndSave, NothingIsSavedOnTheTitleScreen) {
    writeProject(2);
    writePage(100, {"Param,1,0,0,7,1", "Mid,song.mid,0,0", "Next,110,0"});
    start();
    EXPECT_FALSE(interpreter->saveGame().has_value());
    interpreter->click(0, 0);
    const std::optional<SaveGame> saved = interpreter->saveGame();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, (SaveGame{100, "mid/song.mid", {{100, 0, 0}}, {0, 7}}));
}

// Page 100 first pauses, then types, so both the pause timer and the typing timer have run when
// the load comes.
TEST_F(MusicAndSave, LoadingWhileATextTypesStopsItAndRestartsTheSavedPage) {
    writeProject(2);
    writePage(100, {"Sleep,500,0", "Text,1,0,30,60,18,12,255,255,255,255,50,1,0", "/,abc"});
    writePage(105, {"Param,0,1,0,1,1", "Text,1,0,30,60,18,12,255,255,255,-1,0,1,0", "/,#p0#"});
    startPlaying();
    interpreter->timer(kPauseTimer);
    interpreter->timer(kTypingTimer);
    ASSERT_NE(interpreter->typing().block, -1);

    host.calls.clear();
    // Trace: the saved variables are {41, 3}; page 105 runs on load and its Param adds 1 to
    // variable 0, giving 42, which the text then shows. The saved history of two entries is kept,
    // not extended.
    interpreter->loadGame(SaveGame{105, "mid/song.mid", {{100, 0, 0}, {105, 0, 0}}, {41, 3}});
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stopTimer 1", "stopTimer 2", "stopMusic",
                                                    "music song.mid"}));
    EXPECT_EQ(interpreter->typing().block, -1);
    EXPECT_EQ(interpreter->currentPage(), 105);
    EXPECT_EQ(interpreter->variables(), (std::vector<std::int32_t>{42, 3}));
    EXPECT_EQ(interpreter->page().blocks[0].lines[0], "42");
    EXPECT_EQ(interpreter->history().size(), 2u);
    EXPECT_EQ(interpreter->pendingPage(), -1);
    EXPECT_EQ(windowPixel(50, 45), 0u) << "the screen was cleared and the box is not filled";
}

// On the title screen a load runs page 100 at once, so variable 0 goes from 5 to 6, but the screen
// stays black, and the " " music path starts no music.
TEST_F(MusicAndSave, LoadingOnTheTitleScreenRunsThePageBehindTheTitle) {
    writeProject(1);
    writePicture("sky.bmp", kWidth, kHeight, 0x0000FF);
    writePage(100, {"Image,sky.bmp ,0,0,0,0", "Param,0,1,0,1,1"});
    start();
    interpreter->loadGame(SaveGame{100, " ", {{100, 0, 0}}, {5}});
    EXPECT_EQ(interpreter->state(), PlayState::Title);
    EXPECT_EQ(interpreter->variables()[0], 6);
    EXPECT_EQ(windowPixel(5, 5), 0u);
    EXPECT_TRUE(host.callsStartingWith("music").empty());

    interpreter->click(0, 0);
    EXPECT_EQ(interpreter->state(), PlayState::Playing);
    EXPECT_EQ(windowPixel(5, 5), 0x0000FFu);
    EXPECT_EQ(interpreter->variables()[0], 6) << "the first click shows the page, not a rerun";
}

TEST_F(MusicAndSave, ALoadedStateIsFittedToTheProject) {
    writeProject(3);
    writePage(100, {});
    writePage(120, {});
    start();
    // Loads are fitted to the project: an empty history becomes the one entry {120, 0, 0}, five
    // variables are cut to the project's three, and the 300-character music path is cut to 259
    // characters.
    interpreter->loadGame(SaveGame{120, std::string(300, 'm'), {}, {1, 2, 3, 4, 5}});
    EXPECT_EQ(interpreter->history(), (std::vector<HistoryEntry>{{120, 0, 0}}));
    EXPECT_EQ(interpreter->variables(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(interpreter->musicPath().size(), 259u);

    // Too few saved variables are padded with zeros, {9} becoming {9, 0, 0}.
    interpreter->loadGame(SaveGame{100, " ", {{100, 0, 0}}, {9}});
    EXPECT_EQ(interpreter->variables(), (std::vector<std::int32_t>{9, 0, 0}));
}

}  // namespace
}  // namespace player::testing
