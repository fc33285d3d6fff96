/*
 * Tests AlphaFade, which blends an overlay slot onto the page slot at a given place over twenty
 * presented frames, optionally leaving out one key colour. Each test builds its slots through
 * FadeStage, then makes one AlphaFade call with overlay 1, page 2, screen 0, scratch 3 and the
 * place (2, 1). It then reads the window frames through the recording hooks and the slots through
 * PixelOf.
 */
#include <gtest/gtest.h>

#include "surface/transitions/AlphaFade.h"
#include "surface/transitions/Transitions.h"
#include "tests/surface/transitions/RecordingCanvas.h"

namespace surface::testing {
namespace {

constexpr ColorRef kMagenta = 0x00FF00FFu;

ColorRef Grey(int level) { return static_cast<ColorRef>(level * 0x010101); }

// The player's slots: the screen 0, the overlay loaded in 1, the page 2 and scratch 3.
// The page is black and the overlay white, so a blend shows its alpha as its grey.
struct FadeStage : Stage {
    // Recording starts only after all slots are made, so the setup leaves nothing in the log.
    FadeStage(int width, int height, int overlayWidth, int overlayHeight) : Stage(width, height) {
        surface.Create(1, overlayWidth, overlayHeight, 0x00FFFFFFu);
        surface.Create(2, width, height, 0);
        surface.Create(3, width, height, 0);
        canvas.startRecording();
    }
};

TEST(AlphaFade, RaisesTheAlphaInTwentyFramesUpToTheCommandsAlpha) {
    struct Case {
        std::int32_t alpha;
        std::vector<int> frameGreys;
        int finalGrey;
    };
    const std::vector<int> fullFade = {0,   13,  26,  39,  52,  65,  78,  91,  104, 117,
                                       130, 143, 156, 169, 182, 195, 208, 221, 234, 247};
    // Each expected row rises by alpha / 20 + 1 per frame and stops at alpha. For 100 the step is
    // 6, so frame 17 would be 102 and shows 100. Alpha -1 fades exactly like 255, and alpha 0
    // never leaves black.
    const Case cases[] = {
        {100,
         {0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90, 96, 100, 100, 100},
         100},
        {255, fullFade, 255},
        {-1, fullFade, 255},
        {0, std::vector<int>(20, 0), 0},
        {19, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        FadeStage stage(8, 6, 3, 2);
        std::vector<int> greys;
        stage.canvas.onPresent = [&](const RecordingCanvas& canvas, const Rect&) {
            // Pixel (4, 2) lies inside the 3 x 2 overlay placed at (2, 1), and its low byte is the
            // blend's alpha.
            greys.push_back(static_cast<int>(canvas.pixelColor(4, 2) & 0xFF));
        };
        AlphaFade(stage.surface, 1, 2, 0, 3, 2, 1, KeyNone, c.alpha);
        EXPECT_EQ(greys, c.frameGreys);
        EXPECT_EQ(PixelOf(stage.surface, 2, 4, 2), Grey(c.finalGrey));
        EXPECT_EQ(PixelOf(stage.surface, 0, 4, 2), Grey(c.finalGrey));
    }
}

TEST(AlphaFade, ShowsEachWholeWindowFrameForTheFadeInterval) {
    FadeStage stage(8, 6, 3, 2);
    AlphaFade(stage.surface, 1, 2, 0, 3, 2, 1, KeyNone, 100);
    std::vector<CanvasEvent::Kind> expected;
    for (int k = 0; k < 20; ++k) {
        expected.push_back(CanvasEvent::Kind::Present);
        expected.push_back(CanvasEvent::Kind::Pause);
    }
    std::vector<CanvasEvent::Kind> kinds;
    for (const CanvasEvent& e : stage.canvas.log) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(stage.canvas.presents(), std::vector<Rect>(20, Rect{0, 0, 8, 6}));
    EXPECT_EQ(stage.canvas.pauseLengths(), std::vector<int>(20, kFadeFrameMs));
    EXPECT_EQ(stage.canvas.pausesWithUnshownDrawing, 0);
}

TEST(AlphaFade, ScreenHoldsThePageWithoutTheOverlayWhileFading) {
    FadeStage stage(8, 6, 3, 2);
    stage.surface.Create(0, 8, 6, 0x00123456u);  // the screen before the command
    std::vector<ColorRef> screenDuringFade;
    // Read at every pause: the screen slot already holds the bare black page, neither its old
    // colour nor a partial blend.
    stage.canvas.onPause = [&](const RecordingCanvas&) {
        screenDuringFade.push_back(PixelOf(stage.surface, 0, 4, 2));
    };
    AlphaFade(stage.surface, 1, 2, 0, 3, 2, 1, KeyNone, 255);
    EXPECT_EQ(screenDuringFade, std::vector<ColorRef>(20, 0));
    EXPECT_EQ(PixelOf(stage.surface, 0, 4, 2), Grey(255));
}

TEST(AlphaFade, PlacesTheOverlayAtItsPlaceWithTheKey) {
    FadeStage stage(8, 6, 3, 2);
    // Overlay pixel (0, 0) supplies the key. Overlay pixel (2, 1) lands on page pixel (4, 2), and
    // both stay black.
    SetPixel(stage.surface, 1, 0, 0, kMagenta);  // the key colour, from the top-left pixel
    SetPixel(stage.surface, 1, 2, 1, kMagenta);
    AlphaFade(stage.surface, 1, 2, 0, 3, 2, 1, KeyFromPicture, 255);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool overlay = x >= 2 && x < 5 && y >= 1 && y < 3;
            const bool keyed = (x == 2 && y == 1) || (x == 4 && y == 2);
            const ColorRef expected = overlay && !keyed ? Grey(255) : 0;
            EXPECT_EQ(PixelOf(stage.surface, 2, x, y), expected) << x << "," << y;
            EXPECT_EQ(PixelOf(stage.surface, 0, x, y), expected) << x << "," << y;
        }
    }
}

TEST(AlphaFade, WithoutAWindowStillComposesThePage) {
    Surface windowless;
    // There is no canvas and no scratch slot 3. No frame can be shown, yet the full blend still
    // reaches the page and the page is copied to the screen.
    windowless.Init(nullptr, 4);
    windowless.Create(0, 6, 4, 0x00123456u);
    windowless.Create(1, 2, 2, 0x00FFFFFFu);
    windowless.Create(2, 6, 4, 0);
    AlphaFade(windowless, 1, 2, 0, 3, 1, 1, KeyNone, -1);
    EXPECT_EQ(PixelOf(windowless, 2, 2, 2), Grey(255));
    EXPECT_EQ(PixelOf(windowless, 0, 2, 2), Grey(255));
    // Outside the 2 x 2 overlay at (1, 1), the screen shows the black page instead of its old
    // colour.
    EXPECT_EQ(PixelOf(windowless, 0, 0, 0), 0u);
}

}  // namespace
}  // namespace surface::testing
