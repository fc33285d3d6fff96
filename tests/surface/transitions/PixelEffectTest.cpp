/*
 * Tests Surface::PixelEffect, which shows one slot on the window in a number of frames, each a
 * per-byte fade, a per-byte shift or a mosaic of the picture. PixelAtEachFrame and the onPresent
 * hook sample the canvas once per present, so the number of samples is the number of frames. The
 * event log checks that each frame is presented and then paused for its kind's interval. Other
 * tests check that the slot itself is never written and that bad slots, step counts or kinds draw
 * nothing.
 */
#include <gtest/gtest.h>

#include "surface/transitions/Transitions.h"
#include "tests/surface/transitions/RecordingCanvas.h"

namespace surface::testing {
namespace {

constexpr ColorRef kOldScreen = 0x00123456u;

// The colour of one canvas pixel at each present.
std::vector<ColorRef> PixelAtEachFrame(Stage& stage, int x, int y, int kind, int steps, int delta) {
    std::vector<ColorRef> frames;
    stage.canvas.onPresent = [&](const RecordingCanvas& canvas, const Rect&) {
        frames.push_back(canvas.pixelColor(x, y));
    };
    stage.surface.PixelEffect(0, kind, steps, delta);
    return frames;
}

ColorRef Grey(int level) { return static_cast<ColorRef>(level * 0x010101); }

std::vector<ColorRef> Greys(std::initializer_list<int> levels) {
    std::vector<ColorRef> colours;
    for (int level : levels) colours.push_back(Grey(level));
    return colours;
}

// Fade in shows k x delta at frame k, never above the picture's byte. Fade out shows black first,
// then 255 + k x delta, never below the picture's byte: for grey 100, frame 13 would be 99 and
// shows 100.
TEST(PixelFade, FramesRiseUnderACeilingOrFallToAFloor) {
    struct Case {
        const char* name;
        ColorRef picture;
        int delta;
        std::vector<ColorRef> frames;
    };
    const Case cases[] = {
        {"fade in on white", Grey(255), 12,
         Greys({0,   12,  24,  36,  48,  60,  72,  84,  96,  108,
                120, 132, 144, 156, 168, 180, 192, 204, 216, 228})},
        {"fade in on black", Grey(0), 12, std::vector<ColorRef>(20, 0)},
        {"fade in on grey", Grey(100), 12,
         Greys({0,   12,  24,  36,  48,  60,  72,  84,  96,  100,
                100, 100, 100, 100, 100, 100, 100, 100, 100, 100})},
        {"fade out on black", Grey(0), -12,
         Greys({0,   243, 231, 219, 207, 195, 183, 171, 159, 147,
                135, 123, 111, 99,  87,  75,  63,  51,  39,  27})},
        {"fade out on grey", Grey(100), -12,
         Greys({0,   243, 231, 219, 207, 195, 183, 171, 159, 147,
                135, 123, 111, 100, 100, 100, 100, 100, 100, 100})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(3, 2, c.picture);
        EXPECT_EQ(PixelAtEachFrame(stage, 2, 1, kPixelFade, 20, c.delta), c.frames);
    }
}

// Blue, green and red are each capped on their own. Fading in by 20, green stops at 30 from frame
// 2 while blue goes on to 60 and red stays 0. Fading out by 100, frame 1 gives 155 (0x9B) to green
// and red, but blue stays at its floor of 250.
TEST(PixelFade, WorksOnEachByteOnItsOwn) {
    // Blue 250, green 30, red 0.
    Stage stage(2, 2, 0x00FA1E00u);
    const auto in = PixelAtEachFrame(stage, 0, 0, kPixelFade, 4, 20);
    EXPECT_EQ(in, (std::vector<ColorRef>{0, 0x00141400u, 0x00281E00u, 0x003C1E00u}));
    Stage other(2, 2, 0x00FA1E00u);
    const auto out = PixelAtEachFrame(other, 1, 1, kPixelFade, 4, -100);
    EXPECT_EQ(out, (std::vector<ColorRef>{0, 0x00FA9B9Bu, 0x00FA3737u, 0x00FA1E00u}));
}

// Frame k shows the picture byte plus k x delta, held within 0 to 255, and frame 0 is the picture
// itself: 200 + 2 x 40 would be 280 and shows 255, and green 0x80 + 100 gives 0xE4.
TEST(PixelShift, AddsTheDeltaWithinTheByteRange) {
    struct Case {
        ColorRef picture;
        int delta;
        std::vector<ColorRef> frames;
    };
    const Case cases[] = {{Grey(200), 40, Greys({200, 240, 255, 255})},
                          {Grey(50), -20, Greys({50, 30, 10, 0})},
                          {0x00FF8000u, 100, {0x00FF8000u, 0x00FFE464u, 0x00FFFFC8u, 0x00FFFFFFu}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        Stage stage(5, 3, c.picture);
        EXPECT_EQ(PixelAtEachFrame(stage, 4, 2, kPixelShift, 4, c.delta), c.frames);
    }
}

// The top-left corner of the block of pixel (x, y) for the block size 2^e.
int BlockStart(int at, int e) { return (at >> e) << e; }

TEST(PixelMosaic, ShowsBlocksOfTheirTopLeftPixelFromTheTopLeftCorner) {
    struct Case {
        int delta;
        std::vector<int> exponents;  // the block size of each frame, as a power of two
    };
    // Delta 1 and delta 0 halve the blocks from 32 pixels down to 2, while delta -1 grows them
    // from single pixels up to 16.
    const Case cases[] = {{1, {5, 4, 3, 2, 1}}, {0, {5, 4, 3, 2, 1}}, {-1, {0, 1, 2, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        // 100 x 40: the last block of a row of 32-pixel blocks is 4 pixels wide, and the
        // last row of blocks 8 pixels high, when blocks start at the top.
        Stage stage(100, 40);
        PaintPattern(stage.surface, 0);
        std::vector<int> wrongPixels;
        stage.canvas.onPresent = [&](const RecordingCanvas& canvas, const Rect&) {
            const int e = c.exponents.at(wrongPixels.size());
            int wrong = 0;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 100; ++x) {
                    // Every canvas pixel must equal the pattern at its block's top-left corner, so
                    // blocks are anchored at (0, 0) and any partial blocks fall at the right and
                    // bottom edges.
                    wrong += canvas.pixelColor(x, y) !=
                             PatternColour(BlockStart(x, e), BlockStart(y, e));
                }
            }
            wrongPixels.push_back(wrong);
        };
        stage.surface.PixelEffect(0, kPixelMosaic, 5, c.delta);
        EXPECT_EQ(wrongPixels, std::vector<int>(5, 0));
    }
}

TEST(PixelMosaic, FirstFrameOfFiveStepsHasBlocksOf32) {
    Stage stage(100, 40);
    PaintPattern(stage.surface, 0);
    bool first = true;
    stage.canvas.onPresent = [&](const RecordingCanvas& canvas, const Rect&) {
        if (!first) return;
        first = false;
        // With 32-pixel blocks, (31, 31) is still in the first block and x 95 is in the block from
        // 64. The 4 x 8 corner block from (96, 32) repeats its own top-left colour.
        EXPECT_EQ(canvas.pixelColor(31, 31), PatternColour(0, 0));
        EXPECT_EQ(canvas.pixelColor(95, 0), PatternColour(64, 0));
        EXPECT_EQ(canvas.pixelColor(96, 39), PatternColour(96, 32));
        EXPECT_EQ(canvas.pixelColor(99, 39), PatternColour(96, 32));
    };
    stage.surface.PixelEffect(0, kPixelMosaic, 5, 1);
    EXPECT_FALSE(first);
}

TEST(PixelEffect, ShowsEveryFrameForItsIntervalAfterPresentingIt) {
    struct Case {
        int kind;
        int steps;
        int interval;
    };
    // Only the mosaic waits kMosaicFrameMs per frame; fade and shift both wait kFadeFrameMs.
    const Case cases[] = {{kPixelFade, 20, kFadeFrameMs},
                          {kPixelMosaic, 5, kMosaicFrameMs},
                          {kPixelShift, 3, kFadeFrameMs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Stage stage(7, 5);
        PaintPattern(stage.surface, 0);
        stage.canvas.startRecording();
        stage.surface.PixelEffect(0, c.kind, c.steps, 12);
        std::vector<CanvasEvent::Kind> expected;
        for (int i = 0; i < c.steps; ++i) {
            expected.push_back(CanvasEvent::Kind::Present);
            expected.push_back(CanvasEvent::Kind::Pause);
        }
        std::vector<CanvasEvent::Kind> kinds;
        for (const CanvasEvent& e : stage.canvas.log) kinds.push_back(e.kind);
        EXPECT_EQ(kinds, expected);
        EXPECT_EQ(stage.canvas.presents(), std::vector<Rect>(c.steps, Rect{0, 0, 7, 5}));
        EXPECT_EQ(stage.canvas.pauseLengths(), std::vector<int>(c.steps, c.interval));
        EXPECT_EQ(stage.canvas.pausesWithUnshownDrawing, 0);
    }
}

TEST(PixelEffect, DrawsThePictureSizeAndNeverChangesTheSlot) {
    Stage stage(8, 6);
    stage.canvas.fillRect({0, 0, 8, 6}, kOldScreen);
    // Replaces the 8 x 6 slot with a 5 x 3 one, smaller than the window, so the frames cover only
    // part of the canvas.
    stage.surface.Create(0, 5, 3, 0);  // width 5: each row has one byte of padding
    PaintPattern(stage.surface, 0);
    const PixelBytes before = stage.surface.slot(0).bits;
    stage.canvas.startRecording();
    stage.surface.PixelEffect(0, kPixelFade, 20, -12);
    // The effect reads the slot without writing to it, padding bytes included.
    EXPECT_EQ(stage.surface.slot(0).bits, before);
    EXPECT_EQ(stage.canvas.presents().back(), (Rect{0, 0, 5, 3}));
    // Pixels to the right of and below the picture keep the old screen.
    EXPECT_EQ(stage.canvas.pixelColor(5, 0), kOldScreen);
    EXPECT_EQ(stage.canvas.pixelColor(0, 3), kOldScreen);
    EXPECT_TRUE(stage.canvas.allShown());
}

TEST(PixelEffect, DrawsNothingWithoutPictureStepsOrKnownKind) {
    struct Case {
        const char* name;
        int slot;
        int kind;
        int steps;
    };
    // An uncreated slot, a slot past the four that Stage makes, a step count below 1, or kind 3 or
    // -1 each leave the log empty and the canvas unchanged.
    const Case cases[] = {{"empty slot", 1, kPixelFade, 20},
                          {"invalid slot", 4, kPixelFade, 20},
                          {"no steps", 0, kPixelMosaic, 0},
                          {"negative steps", 0, kPixelFade, -3},
                          {"kind 3", 0, 3, 20},
                          {"kind -1", 0, -1, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(4, 4, 0x00FFFFFFu);
        stage.canvas.fillRect({0, 0, 4, 4}, kOldScreen);
        stage.surface.PixelEffect(c.slot, c.kind, c.steps, 12);
        EXPECT_TRUE(stage.canvas.log.empty());
        EXPECT_EQ(stage.canvas.pixelColor(3, 3), kOldScreen);
    }
    Surface windowless;
    windowless.Init(nullptr, 1);
    windowless.Create(0, 4, 4, 0);
    windowless.PixelEffect(0, kPixelMosaic, 5, 1);  // nothing to draw on, nothing breaks
}

TEST(PixelMosaic, ManyStepsMakeOneBlockOfTheWholePicture) {
    Stage stage(9, 7);
    PaintPattern(stage.surface, 0);
    // With 200 steps, the first frame is one block of pattern (0, 0). By the last frame the blocks
    // are single pixels, so corner (8, 6) shows its own colour.
    const auto frames = PixelAtEachFrame(stage, 8, 6, kPixelMosaic, 200, 1);
    ASSERT_EQ(frames.size(), 200u);
    EXPECT_EQ(frames.front(), PatternColour(0, 0));
    EXPECT_EQ(frames.back(), PatternColour(8, 6));  // blocks of 1 pixel
}

}  // namespace
}  // namespace surface::testing
