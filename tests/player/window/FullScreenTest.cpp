// Full-screen: the window covers the screen, the picture is scaled with its aspect ratio
// kept and black around it, and mouse positions map back to game pixels.
#include <QTest>

#include "player/window/PictureFit.h"
#include "player/window/PlayerMenu.h"
#include "tests/player/window/WindowFixture.h"

namespace lumetto::testing {
namespace {

// One case: the picture size, the area it must fit, and the expected rectangle of the scaled
// picture in area coordinates.
struct FitCase {
    QSize picture;
    QSize area;
    QRect target;
};

// Lets gtest print a failing case as its sizes rather than as raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.picture.width() << "x" << c.picture.height() << " in " << c.area.width() << "x"
         << c.area.height();
}

class PictureFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFitCases, KeepsTheAspectRatioCentred) {
    const FitCase& c = GetParam();
    EXPECT_EQ(PictureFit(c.picture, c.area).target(), c.target);
}

// For 640x480 in 1920x1080 the scale is min(3, 2.25) = 2.25, so the picture becomes 1440x1080 at x
// (1920-1440)/2 = 240. For 640x400 in 1024x768 the scale is 1.6, giving 1024x640 at y 64. In the
// last case a width of 0.01 pixel is kept as 1 pixel, at x 499.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureFitCases,
                         ::testing::Values(FitCase{{640, 480}, {640, 480}, {0, 0, 640, 480}},
                                           FitCase{{640, 480}, {1024, 768}, {0, 0, 1024, 768}},
                                           FitCase{{640, 480}, {1920, 1080}, {240, 0, 1440, 1080}},
                                           FitCase{{800, 600}, {1024, 600}, {112, 0, 800, 600}},
                                           FitCase{{640, 400}, {1024, 768}, {0, 64, 1024, 640}},
                                           FitCase{{1024, 768}, {800, 600}, {0, 0, 800, 600}},
                                           FitCase{{1, 1000}, {1000, 10}, {499, 0, 1, 10}}),
                         [](const auto& caseInfo) {
                             // Builds test names such as 640x480_in_1920x1080 from the case sizes.
                             const FitCase& c = caseInfo.param;
                             return std::to_string(c.picture.width()) + "x" +
                                    std::to_string(c.picture.height()) + "_in_" +
                                    std::to_string(c.area.width()) + "x" +
                                    std::to_string(c.area.height());
                         });

TEST(PictureFit, MapsPointsBackAndClampsTheBorderToTheEdge) {
    const PictureFit fit({640, 480}, {1920, 1080});  // picture at x 240..1680, scale 2.25
    // (960-240)/2.25 = 320 and 540/2.25 = 240.
    EXPECT_EQ(fit.toPicture({960, 540}), QPoint(320, 240));
    EXPECT_EQ(fit.toPicture({240, 0}), QPoint(0, 0));
    // (1679.9-240)/2.25 = 639.96 maps to 639, so fractions are cut off rather than rounded.
    EXPECT_EQ(fit.toPicture({1679.9, 1079.9}), QPoint(639, 479));
    // x 10 lies in the left band and clamps to 0, while 500/2.25 = 222.2 gives 222.
    EXPECT_EQ(fit.toPicture({10, 500}), QPoint(0, 222)) << "left border: the left edge";
    EXPECT_EQ(fit.toPicture({1900, 2000}), QPoint(639, 479));
    // Game rectangle 10,10 4x4 scales to 262.5..271.5 across and 22.5..31.5 down; containing
    // 262..271 and 22..31 means the result is widened outward to whole pixels.
    const QRect covered = fit.toArea({10, 10, 4, 4});
    EXPECT_TRUE(covered.contains(QRect(240 + 22, 22, 10, 10)));
    // At scale 1 with no band, toArea leaves the rectangle unchanged.
    EXPECT_EQ(PictureFit({64, 48}, {64, 48}).toArea({3, 4, 5, 6}), QRect(3, 4, 5, 6));
}

class FullScreenTest : public WindowTest {
protected:
    // Space leaves the title, so page 100, showing the full-size picture and its choice, is
    // running when the window is returned.
    TMyWindow& showGame(QSize size, QColor colour) {
        writeProject("game", size.width(), size.height());
        writePicture("bg.png", size, colour);
        writePage(100, {"Image,bg.png ,0,0,0,0", "Select,0,120,0,0,40,40,12,0,0,0,-1,0,0"});
        TMyWindow& w = makeWindow();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Space);
        return w;
    }
};

TEST_F(FullScreenTest, CoversTheScreenAndMapsTheMouseToGamePixels) {
    TMyWindow& w = showGame({640, 480}, Qt::green);
    w.runMenuCommand(kMenuSwitchScreen);
    ASSERT_TRUE(w.isFullScreenOn());
    // Gives the window time to take its full-screen geometry before the checks.
    processEventsFor(50);
    EXPECT_EQ(w.geometry(), QRect(QPoint(0, 0), kScreenSize));
    EXPECT_TRUE(w.windowState() & Qt::WindowFullScreen);
    // The mapped corners imply a 1024x768 screen with a scale of 1.6: 512/1.6 = 320, and 1023/1.6
    // = 639.4 gives 639.
    EXPECT_EQ(w.toGame(QPointF(512, 384)), QPoint(320, 240));
    EXPECT_EQ(w.toGame(QPointF(1023, 767)), QPoint(639, 479));
    EXPECT_EQ(w.canvas().width(), 640) << "the game keeps its own size";

    // A click inside the choice's box (0..40 in the game) on the scaled picture takes it.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(30, 30));
    // 30/1.6 = 18.75 maps to game pixel 18 on both axes, inside the box.
    EXPECT_EQ(w.game().currentPage(), 120);
}

TEST_F(FullScreenTest, LetterboxesAPictureOfAnotherShapeAndComesBackToTheWindow) {
    TMyWindow& w = showGame({640, 400}, Qt::red);
    const QPoint windowed = w.pos();
    // Alt with Return enters full screen here, and Alt with Enter leaves it below, so both keys
    // toggle.
    QTest::keyClick(&w, Qt::Key_Return, Qt::AltModifier);
    ASSERT_TRUE(w.isFullScreenOn());
    processEventsFor(50);
    ASSERT_EQ(w.size(), kScreenSize);
    const QImage shown = w.grab().toImage();
    // 640x400 at scale 1.6 fills 1024x640, leaving black bands 64 pixels tall above and below.
    EXPECT_EQ(shown.pixelColor(512, 20), QColor(Qt::black)) << "band above";
    EXPECT_EQ(shown.pixelColor(512, 750), QColor(Qt::black)) << "band below";
    EXPECT_EQ(shown.pixelColor(512, 384), QColor(Qt::red));
    // Row 64 is the first row of the picture, and column 0 is already picture because the width
    // fills the screen.
    EXPECT_EQ(shown.pixelColor(0, 64), QColor(Qt::red));
    // (64+320)/1.6 gives y 320... rather, 320/1.6 = 200 on the picture, and 512/1.6 = 320 across.
    EXPECT_EQ(w.toGame(QPointF(512, 64 + 320)), QPoint(320, 200));
    EXPECT_EQ(w.game().state(), player::PlayState::Playing) << "Alt+Enter is no click";

    QTest::keyClick(&w, Qt::Key_Enter, Qt::AltModifier);
    processEventsFor(50);
    EXPECT_FALSE(w.isFullScreenOn());
    // Leaving full screen brings back the game size, a fixed size (minimum equal to maximum) and
    // the earlier position.
    EXPECT_EQ(w.size(), QSize(640, 400));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.pos(), windowed);
}

TEST_F(FullScreenTest, AnySizeOfGameCanSwitch) {
    TMyWindow& w = showGame({800, 600}, Qt::blue);
    w.runMenuCommand(kMenuSwitchScreen);
    processEventsFor(50);
    EXPECT_TRUE(w.isFullScreenOn());
    EXPECT_EQ(w.size(), kScreenSize);
    EXPECT_TRUE(messages().empty());
    // 800x600 scales by 1.28 to exactly 1024x768, so even a point near the corner is picture
    // colour.
    EXPECT_EQ(w.grab().toImage().pixelColor(1000, 700), QColor(Qt::blue));
}

}  // namespace
}  // namespace lumetto::testing
