/*
 * Tests Surface::Wipe, which shows slot 0 on the window in one of several ways: a single raster
 * copy, a curtain of alternate lines, a closing and opening box, a zoom from the centre, or blinds
 * opened strip by strip. WipeStage puts the pattern in slot 0 and an old screen on the recorded
 * window. Each test runs one Wipe and checks the presented rectangles grouped by pause and the
 * pause lengths. It also checks the final canvas against the slot and that no pause leaves drawing
 * unpresented.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "surface/transitions/Transitions.h"
#include "tests/surface/transitions/RecordingCanvas.h"

namespace surface::testing {
namespace {

constexpr ColorRef kOldScreen = 0x00123456u;
constexpr ColorRef kWhite = 0x00FFFFFFu;

// Whether every canvas pixel in the rectangle shows the slot's pixel at the same place.
bool ShowsPicture(const WindowCanvas& canvas, const Surface& surface, const Rect& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // Reads the slot through PixelOf at the same coordinates, so picture and window must
            // line up with no offset.
            if (canvas.pixelColor(x, y) != PixelOf(surface, 0, x, y)) return false;
        }
    }
    return true;
}

bool AllOneColour(const WindowCanvas& canvas, ColorRef colour) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixelColor(x, y) != colour) return false;
        }
    }
    return true;
}

// A stage whose window shows an old screen and whose slot 0 holds the pattern.
struct WipeStage : Stage {
    WipeStage(int width, int height) : Stage(width, height) {
        PaintPattern(surface, 0);
        canvas.fillRect({0, 0, width, height}, kOldScreen);
        // Recording starts after the old screen is drawn, so that screen counts as already shown
        // and the log holds only the wipe.
        canvas.startRecording();
    }
};

void ExpectEveryFrameShown(const RecordingCanvas& canvas) {
    EXPECT_EQ(canvas.pausesWithUnshownDrawing, 0);
    EXPECT_TRUE(canvas.allShown());
}

TEST(WipeWhole, CopiesTheWindowOnceWithTheRasterOperation) {
    struct Case {
        std::uint32_t rop;
        bool presented;
        ColorRef colour;  // 0xFFFFFFFF: the picture
    };
    // A copy, a black fill and a white fill each present the window once; the other raster
    // operation presents nothing and leaves the old screen.
    const Case cases[] = {{SRCCOPY, true, 0xFFFFFFFFu},
                          {BLACKNESS, true, 0},
                          {WHITENESS, true, kWhite},
                          {0x00AA0029u, false, kOldScreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rop);
        WipeStage stage(5, 4);
        stage.surface.Wipe(0, kWipeWhole, 0, 5, 4, c.rop);
        // A whole-window wipe never pauses.
        EXPECT_TRUE(stage.canvas.pauseLengths().empty());
        const std::vector<Rect> expected =
            c.presented ? std::vector<Rect>{{0, 0, 5, 4}} : std::vector<Rect>{};
        EXPECT_EQ(stage.canvas.presents(), expected);
        if (c.colour == 0xFFFFFFFFu) {
            EXPECT_TRUE(ShowsPicture(stage.canvas, stage.surface, {0, 0, 5, 4}));
        } else {
            EXPECT_TRUE(AllOneColour(stage.canvas, c.colour));
        }
        ExpectEveryFrameShown(stage.canvas);
    }
}

TEST(Wipe, DrawsNothingWithoutAPictureOrAKnownKind) {
    struct Case {
        const char* name;
        int slot;
        int kind;
        bool emptySlot;
    };
    // An uncreated slot, slots 9 and -1, and kinds 7 and -1 each leave the log empty and the old
    // screen in place.
    const Case cases[] = {{"empty slot", 1, kWipeColumnCurtain, true},
                          {"invalid slot", 9, kWipeWhole, false},
                          {"negative slot", -1, kWipeWhole, false},
                          {"kind 7", 0, 7, false},
                          {"kind -1", 0, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WipeStage stage(8, 6);
        stage.surface.Wipe(c.slot, c.kind, 10, 8, 6, SRCCOPY);
        EXPECT_TRUE(stage.canvas.log.empty());
        EXPECT_TRUE(AllOneColour(stage.canvas, kOldScreen));
    }
    Surface windowless;
    windowless.Init(nullptr, 1);
    windowless.Create(0, 4, 4, kWhite);
    windowless.Wipe(0, kWipeBox, 3, 4, 4, SRCCOPY);  // nothing to draw on, nothing breaks
}

TEST(WipeCurtain, FillsEvenLinesFromTheStartAndOddLinesFromTheEnd) {
    struct Case {
        int kind;
        int width;
        int height;
        std::size_t steps;
        int lastFirst;  // the last step's two lines
        int lastSecond;
    };
    const Case cases[] = {{kWipeColumnCurtain, 639, 3, 320, 638, 1},
                          {kWipeColumnCurtain, 6, 2, 3, 4, 1},
                          {kWipeRowCurtain, 3, 5, 3, 4, 1},
                          {kWipeRowCurtain, 4, 480, 240, 478, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.width << "x" << c.height);
        WipeStage stage(c.width, c.height);
        stage.surface.Wipe(0, c.kind, 0, c.width, c.height, SRCCOPY);
        const bool rows = c.kind == kWipeRowCurtain;
        const auto line = [&](int at) {
            return rows ? Rect{0, at, c.width, 1} : Rect{at, 0, 1, c.height};
        };

        const auto steps = stage.canvas.stepsAfterPauses();
        ASSERT_EQ(steps.size(), c.steps);
        EXPECT_EQ(steps.front(), (std::vector<Rect>{line(0), line(2 * int(c.steps) - 1)}));
        EXPECT_EQ(steps.back(), (std::vector<Rect>{line(c.lastFirst), line(c.lastSecond)}));
        std::map<int, int> drawn;
        for (const auto& step : steps) {
            ASSERT_EQ(step.size(), 2u);
            for (const Rect& r : step) ++drawn[rows ? r.y : r.x];
        }
        const int extent = rows ? c.height : c.width;
        // Over all steps, each line of the window is drawn exactly once.
        for (int at = 0; at < extent; ++at) EXPECT_EQ(drawn[at], 1) << "line " << at;
        for (int ms : stage.canvas.pauseLengths()) EXPECT_EQ(ms, kWipeStepMs);
        EXPECT_TRUE(ShowsPicture(stage.canvas, stage.surface, {0, 0, c.width, c.height}));
        ExpectEveryFrameShown(stage.canvas);
    }
}

TEST(WipeBox, ClosesToBlackThenOpensFromTheCentre) {
    WipeStage stage(640, 480);
    std::vector<bool> black, covered;  // the window at each pause
    stage.canvas.onPause = [&](const RecordingCanvas& canvas) {
        black.push_back(AllOneColour(canvas, 0));
        covered.push_back(ShowsPicture(canvas, stage.surface, {0, 0, 640, 480}));
    };
    // The 100 steps run as 100 closing steps and then 100 opening steps, with one pause each.
    stage.surface.Wipe(0, kWipeBox, 100, 640, 480, SRCCOPY);
    black.push_back(AllOneColour(stage.canvas, 0));
    covered.push_back(ShowsPicture(stage.canvas, stage.surface, {0, 0, 640, 480}));

    ASSERT_EQ(stage.canvas.pauseLengths(), std::vector<int>(200, kWipeStepMs));
    // The window after closing step i is seen at pause i + 1; after opening step j at
    // pause 101 + j (the last one once the wipe returns).
    const auto firstBlackStep = std::find(black.begin(), black.end(), true) - black.begin() - 1;
    const auto firstCoveredStep =
        std::find(covered.begin(), covered.end(), true) - covered.begin() - 101;
    // The window turns fully black after closing step 54 and stays black through the rest of the
    // closing. Opening step 60 is the first to show the whole picture.
    EXPECT_EQ(firstBlackStep, 54);
    EXPECT_EQ(firstCoveredStep, 60);
    EXPECT_EQ(std::count(black.begin() + 55, black.begin() + 101, false), 0);
    // Step 54 closes with the two side bands only: the top and bottom have no width left.
    EXPECT_EQ(stage.canvas.stepsAfterPauses()[54],
              (std::vector<Rect>{{0, 0, 324, 480}, {316, 0, 324, 480}}));
    // Step 53 still has side bands 318 wide, leaving a 4-pixel column at x 318. Top and bottom
    // bands of 212 narrow that column down to rows 212 to 267.
    EXPECT_EQ(stage.canvas.stepsAfterPauses()[53],
              (std::vector<Rect>{
                  {0, 0, 318, 480}, {322, 0, 318, 480}, {318, 0, 4, 212}, {318, 268, 4, 212}}));
    // The last rectangle is centred on (320, 240), at -274 + 1188 / 2 and -156 + 792 / 2, far
    // beyond the window.
    EXPECT_EQ(stage.canvas.presents().back(), (Rect{-274, -156, 1188, 792}));
    ExpectEveryFrameShown(stage.canvas);
}

TEST(WipeZoom, GrowsFromTheCentreBeyondTheWindow) {
    WipeStage stage(640, 480);
    bool windowFrameExact = false;
    stage.canvas.onPresent = [&](const RecordingCanvas& canvas, const Rect& r) {
        if (r == Rect{0, 0, 640, 480}) {
            windowFrameExact = ShowsPicture(canvas, stage.surface, {0, 0, 640, 480});
        }
    };
    stage.surface.Wipe(0, kWipeZoom, 20, 640, 480, SRCCOPY);

    EXPECT_EQ(stage.canvas.pauseLengths(), std::vector<int>(20, kWipeStepMs));
    const auto steps = stage.canvas.stepsAfterPauses();
    // Step k draws a centred rectangle k x 64 wide and k x 48 high, so step 10 is exactly the
    // window.
    EXPECT_TRUE(steps[0].empty());  // a point: nothing to draw
    EXPECT_EQ(steps[1], (std::vector<Rect>{{288, 216, 64, 48}}));
    EXPECT_EQ(steps[10], (std::vector<Rect>{{0, 0, 640, 480}}));
    EXPECT_TRUE(windowFrameExact);
    // Step 19, then once more the frame of step 18, which stays on the window.
    EXPECT_EQ(steps[19], (std::vector<Rect>{{-288, -216, 1216, 912}, {-256, -192, 1152, 864}}));
    for (const auto& [x, y] : {std::pair{0, 0}, {320, 240}, {639, 479}, {100, 400}}) {
        // The final canvas is step 18's 1152 x 864 frame scaled back. Canvas (0, 0) takes source
        // (256 x 640 / 1152, 192 x 480 / 864), which truncates to (142, 106).
        const int sourceX = (x + 256) * 640 / 1152;
        const int sourceY = (y + 192) * 480 / 864;
        EXPECT_EQ(stage.canvas.pixelColor(x, y), PatternColour(sourceX, sourceY)) << x << "," << y;
    }
    EXPECT_EQ(stage.canvas.pixelColor(0, 0), PatternColour(142, 106));
    ExpectEveryFrameShown(stage.canvas);
}

TEST(Wipe, BoxAndZoomWithoutStepsRunFive) {
    struct Case {
        int kind;
        int steps;
        std::size_t pauses;
        Rect last;
    };
    // A box with 0 steps, and a zoom with 0 or -3 steps, match the 5-step case in pause count and
    // in the last rectangle.
    const Case cases[] = {{kWipeBox, 0, 10, {-192, -144, 1024, 768}},
                          {kWipeBox, 5, 10, {-192, -144, 1024, 768}},
                          {kWipeZoom, 0, 5, {-64, -48, 768, 576}},
                          {kWipeZoom, -3, 5, {-64, -48, 768, 576}},
                          {kWipeZoom, 5, 5, {-64, -48, 768, 576}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " steps " << c.steps);
        WipeStage stage(640, 480);
        stage.surface.Wipe(0, c.kind, c.steps, 640, 480, SRCCOPY);
        EXPECT_EQ(stage.canvas.pauseLengths(), std::vector<int>(c.pauses, kWipeStepMs));
        EXPECT_EQ(stage.canvas.presents().back(), c.last);
    }
}

// The band of a blind strip, and the pass that drew it, from its place and size.
struct StripOrigin {
    int band;
    int pass;
};

// Takes d = size / 2 - 1, band = (start + d - 10) / 20 and pass = band + d. A strip at 29 of size
// 4 gives d 1, band 1 and pass 2.
StripOrigin OriginOf(int start, int size) {
    const int d = size / 2 - 1;
    const int band = (start + d - 10) / 20;
    return {band, band + d};
}

TEST(WipeBlinds, OpensBandsOfTwentyOneAfterAnother) {
    struct Case {
        int kind;
        int width;
        int height;
        std::size_t strips;
        std::size_t bands;
        int passesWithStrips;  // one more pass, with no strip, ends the effect
    };
    // A 640-wide window opens 32 bands in 257 strips over 40 passes. Twenty columns make one band
    // of 9 strips, while 21 columns make two bands.
    const Case cases[] = {{kWipeColumnBlinds, 640, 3, 257, 32, 40},
                          {kWipeRowBlinds, 3, 640, 257, 32, 40},
                          {kWipeColumnBlinds, 20, 2, 9, 1, 9},
                          {kWipeColumnBlinds, 21, 2, 17, 2, 10},
                          {kWipeRowBlinds, 2, 45, 25, 3, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.width << "x" << c.height);
        WipeStage stage(c.width, c.height);
        stage.surface.Wipe(0, c.kind, 0, c.width, c.height, SRCCOPY);
        const bool rows = c.kind == kWipeRowBlinds;

        const auto steps = stage.canvas.stepsAfterPauses();
        ASSERT_EQ(steps.size(), c.strips);
        EXPECT_EQ(stage.canvas.pauseLengths(), std::vector<int>(c.strips, kBlindStripMs));
        std::set<int> bands;
        int lastPass = 0;
        for (const auto& step : steps) {
            ASSERT_EQ(step.size(), 1u);
            const Rect& r = step[0];
            // Each strip spans the whole window across the direction in which the blinds advance.
            EXPECT_EQ(rows ? r.width : r.height, rows ? c.width : c.height);
            const StripOrigin origin = rows ? OriginOf(r.y, r.height) : OriginOf(r.x, r.width);
            // Passes never go back, so no strip comes after one from a later pass.
            EXPECT_GE(origin.pass, lastPass);
            lastPass = origin.pass;
            bands.insert(origin.band);
        }
        EXPECT_EQ(bands.size(), c.bands);
        EXPECT_EQ(lastPass, c.passesWithStrips);
        // Every line but the first shows the new picture; the first waits for a repaint.
        const Rect first = rows ? Rect{0, 0, c.width, 1} : Rect{0, 0, 1, c.height};
        const Rect rest =
            rows ? Rect{0, 1, c.width, c.height - 1} : Rect{1, 0, c.width - 1, c.height};
        EXPECT_TRUE(ShowsPicture(stage.canvas, stage.surface, rest));
        // Both ends of the first line keep the old screen.
        EXPECT_EQ(stage.canvas.pixelColor(first.x, first.y), kOldScreen);
        EXPECT_EQ(stage.canvas.pixelColor(first.x + first.width - 1, first.y + first.height - 1),
                  kOldScreen);
        ExpectEveryFrameShown(stage.canvas);
    }
}

}  // namespace
}  // namespace surface::testing
