// Image and Over commands: slots, display methods and missing pictures.
#include "tests/player/interpreter/InterpreterFixture.h"

namespace player::testing {
namespace {

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

using Pictures = InterpreterTest;

TEST_F(Pictures, ImagePlacesThePictureOnTheCleanPageAndShowsIt) {
    writeProject(1);
    writePicture("sky.bmp", 8, 4, kRed);
    writePage(100, {"Image,sky.bmp ,10,20,0,0"});
    startPlaying();
    EXPECT_EQ(slotPixel(kPageSlot, 10, 20), kRed);
    EXPECT_EQ(slotPixel(kPageSlot, 17, 23), kRed);
    EXPECT_EQ(slotPixel(kPageSlot, 18, 23), 0u);
    EXPECT_EQ(windowPixel(17, 23), kRed);
    EXPECT_EQ(windowPixel(9, 20), 0u);
    EXPECT_TRUE(pictureMessages.empty());
}

TEST_F(Pictures, NamesAreOpenedThroughTheFileSystemsEncoding) {
    writeProject(1);
    writePng(folder / "img" / "背景.png", kWidth, kHeight, kBlue);
    writePage(100, {cp932("Image,背景.png ,0,0,0,0")});
    startPlaying();
    EXPECT_EQ(windowPixel(30, 30), kBlue);
    EXPECT_TRUE(pictureMessages.empty());
}

TEST_F(Pictures, ShowLaterThenOverChangesTheScreenOnceWithBothPictures) {
    writeProject(1);
    writePicture("back.bmp", kWidth, kHeight, kRed);
    writePicture("face.bmp", 4, 4, kBlue);
    writePage(100, {"Image,back.bmp ,0,0,0,1", "Sleep,0,1", "Over,face.bmp,2,2,-16777216,-1,0"});
    startPlaying();
    EXPECT_EQ(windowPixel(30, 30), 0u) << "ShowLater leaves the screen as it was";
    interpreter->click(0, 0);
    EXPECT_EQ(windowPixel(30, 30), kRed);
    EXPECT_EQ(windowPixel(3, 3), kBlue);
}

TEST_F(Pictures, OverBlendsWithKeyAndAlpha) {
    writeProject(1);
    writePicture("back.bmp", kWidth, kHeight, 0x000000);
    writePicture("key.bmp", 4, 4, kGreen);  // its top-left colour is the key: all skipped
    writePicture("white.bmp", 2, 2, 0xFFFFFF);
    writePage(100, {"Image,back.bmp ,0,0,0,0", "Over,key.bmp,0,0,-33554432,-1,0",
                    "Over,white.bmp,10,10,-16777216,128,0"});
    startPlaying();
    EXPECT_EQ(windowPixel(1, 1), 0u);
    EXPECT_EQ(windowPixel(10, 10), 0x808080u);
}

TEST_F(Pictures, MissingPictureReportsAndReusesTheLastLoadedOne) {
    writeProject(1);
    writePicture("sky.bmp", 4, 4, kRed);
    writePage(100, {"Image,sky.bmp ,0,0,0,0", "Image,missing.bmp ,10,10,0,0"});
    startPlaying();
    EXPECT_EQ(pictureMessages, std::vector<std::string>{"Miss Load!!"});
    EXPECT_EQ(windowPixel(11, 11), kRed);
    EXPECT_EQ(windowPixel(0, 0), kRed);
}

TEST_F(Pictures, KeepPreviousShowsTheCurrentScreenAgainWithTheMethod) {
    writeProject(1);
    writePicture("sky.bmp", kWidth, kHeight, kRed);
    writePicture("other.bmp", kWidth, kHeight, kBlue);
    writePage(100, {"Image,sky.bmp ,0,0,0,1", "Image,other.bmp ,0,0,1,0"});
    startPlaying();
    EXPECT_EQ(windowPixel(5, 5), 0u) << "keepPrevious neither loads nor copies the page";
    EXPECT_EQ(slotPixel(kPageSlot, 5, 5), kRed);
}

// Every effect ends with the finished picture on the window and drops the input given
// while it ran.
class PictureMethods : public InterpreterTest, public ::testing::WithParamInterface<int> {};

TEST_P(PictureMethods, EffectsEndOnThePictureAndDropInput) {
    writeProject(1);
    writePicture("sky.bmp", kWidth, kHeight, kRed);
    writePicture("face.bmp", 4, 4, kBlue);
    const int method = GetParam();
    const std::string command = method == 11 ? "Over,face.bmp,2,2,-16777216,-1,11"
                                             : "Image,sky.bmp ,0,0,0," + std::to_string(method);
    writePage(100, {"Image,sky.bmp ,0,0,0,1", command});
    start();
    canvas.presented.clear();
    interpreter->click(0, 0);
    EXPECT_EQ(windowPixel(30, 30), kRed);
    // The box of 100 steps has bands of 64 / 100 = 0 pixels on this small window.
    EXPECT_GE(canvas.presented.size(), method == 4 ? 1u : 3u) << "frames were drawn";
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "drop");
    if (method == 11) {
        EXPECT_EQ(windowPixel(3, 3), kBlue);
        EXPECT_EQ(slotPixel(kPageSlot, 3, 3), kBlue);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, PictureMethods, ::testing::Range(2, 12));

TEST_F(Pictures, EffectsWaitForTheFirstClickWhenAGameIsLoadedOnTheTitleScreen) {
    writeProject(1);
    writePicture("sky.bmp", kWidth, kHeight, kRed);
    writePage(100, {"Image,sky.bmp ,0,0,0,9"});
    start();
    canvas.presented.clear();
    interpreter->loadGame(interpreter->snapshot());
    EXPECT_TRUE(canvas.presented.empty()) << "the title screen stays";
    EXPECT_EQ(host.calls.back(), "title");
    interpreter->click(0, 0);
    EXPECT_EQ(windowPixel(5, 5), kRed);
}

// The window would show the screens between the commands of one run only for microseconds:
// they reach it once, when the run stops.
TEST_F(Pictures, InstantDisplaysOfOneRunReachTheWindowOnceAtItsEnd) {
    writeProject(1);
    writePicture("back.bmp", kWidth, kHeight, kRed);
    writePicture("a.bmp", 4, 4, kBlue);
    writePicture("b.bmp", 4, 4, kGreen);
    writePage(100, {"Image,back.bmp ,0,0,0,0", "Over,a.bmp,0,0,-16777216,-1,0",
                    "Over,b.bmp,8,8,-16777216,-1,0"});
    start();
    canvas.presented.clear();
    interpreter->click(0, 0);
    const surface::Rect window{0, 0, kWidth, kHeight};
    EXPECT_EQ(canvas.presented, std::vector<surface::Rect>{window});
    EXPECT_EQ(windowPixel(20, 20), kRed);
    EXPECT_EQ(windowPixel(1, 1), kBlue);
    EXPECT_EQ(windowPixel(9, 9), kGreen);
}

// An effect draws over what the window shows, so a screen owed by the commands before it is
// shown first: the curtain opens over the first picture, not over the old screen.
TEST_F(Pictures, AnEffectStartsFromTheScreenOwedByTheCommandsBeforeIt) {
    writeProject(1);
    writePicture("red.bmp", kWidth, kHeight, kRed);
    writePicture("blue.bmp", kWidth, kHeight, kBlue);
    writePage(100, {"Image,red.bmp ,0,0,0,0", "Image,blue.bmp ,0,0,0,2"});
    start();
    canvas.presented.clear();
    interpreter->click(0, 0);
    ASSERT_GE(canvas.presented.size(), 2u);
    EXPECT_EQ(canvas.presented[0], (surface::Rect{0, 0, kWidth, kHeight}));
    EXPECT_EQ(canvas.presented[1], (surface::Rect{0, 0, 1, kHeight}));
    EXPECT_EQ(windowPixel(20, 20), kBlue);
}

// The page a click leads to is drawn once, at the end of its run, not first as the old screen.
TEST_F(Pictures, GoingToAPageUpdatesTheWindowOnceForItsRun) {
    writeProject(1);
    writePicture("red.bmp", kWidth, kHeight, kRed);
    writePicture("blue.bmp", kWidth, kHeight, kBlue);
    writePage(100, {"Image,red.bmp ,0,0,0,0", "Next,101,0"});
    writePage(101, {"Image,blue.bmp ,0,0,0,0"});
    startPlaying();
    canvas.presented.clear();
    interpreter->click(0, 0);
    EXPECT_EQ(canvas.presented.size(), 1u);
    EXPECT_EQ(windowPixel(20, 20), kBlue);
}

}  // namespace
}  // namespace player::testing
