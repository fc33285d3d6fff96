/*
 * Tests ShowWithTransition, which picks an effect from a display-method number and runs it on slot
 * 0. The cases check each number's pause count and interval, and the second frame of the two
 * fades. A second test checks that the instant method presents the whole window exactly once.
 */
#include <gtest/gtest.h>

#include "surface/transitions/Transitions.h"
#include "tests/surface/transitions/RecordingCanvas.h"

namespace surface::testing {
namespace {

TEST(ShowWithTransition, RunsTheEffectOfEachDisplayMethod) {
    struct Case {
        std::int32_t kind;
        std::size_t pauses;
        int pauseMs;
        int secondFrameGrey;  // -1: not looked at
    };
    // A 40 x 20 window: curtains of 20 and 10 steps, blinds of 2 bands (17 strips) across
    // and 1 band (9 strips) down.
    const Case cases[] = {{0, 0, 0, -1},
                          {1, 0, 0, -1},
                          {2, 20, kWipeStepMs, -1},
                          {3, 10, kWipeStepMs, -1},
                          {4, 200, kWipeStepMs, -1},
                          {5, 17, kBlindStripMs, -1},
                          {6, 9, kBlindStripMs, -1},
                          {7, 20, kWipeStepMs, -1},
                          {8, 20, kFadeFrameMs, 243},
                          {9, 20, kFadeFrameMs, 12},
                          {10, 5, kMosaicFrameMs, -1},
                          {11, 0, 0, -1},
                          {12, 0, 0, -1},
                          {-1, 0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // On grey 100, method 8's second frame, 243, is 255 - 12 above the floor. Method 9's
        // second frame, 12, is one step of 12 up from black.
        Stage stage(40, 20, 0x00646464u);  // grey 100
        std::vector<ColorRef> frames;
        stage.canvas.onPresent = [&](const RecordingCanvas& canvas, const Rect&) {
            frames.push_back(canvas.pixelColor(0, 0));
        };
        ShowWithTransition(stage.surface, 0, c.kind);
        // For methods 0, 1, 11, 12 and -1 the expected list is empty, so any pause fails.
        EXPECT_EQ(stage.canvas.pauseLengths(), std::vector<int>(c.pauses, c.pauseMs));
        if (c.secondFrameGrey >= 0) {
            ASSERT_GE(frames.size(), 2u);
            EXPECT_EQ(frames[1], static_cast<ColorRef>(c.secondFrameGrey * 0x010101));
        }
    }
}

TEST(ShowWithTransition, InstantShowsTheWholeScreenAtOnce) {
    Stage stage(6, 4);
    PaintPattern(stage.surface, 0);
    ShowWithTransition(stage.surface, 0, static_cast<std::int32_t>(TransitionKind::Instant));
    EXPECT_EQ(stage.canvas.presents(), (std::vector<Rect>{{0, 0, 6, 4}}));
    EXPECT_EQ(stage.canvas.pixelColor(5, 3), PatternColour(5, 3));
}

}  // namespace
}  // namespace surface::testing
