/*
 * Implements the recording canvas and the slot helpers that the transition tests share. present
 * and pause first forward to MemoryCanvas, then update the log, the shown_ copy and the fault
 * count before calling the hooks. startRecording resets that state, and allShown,
 * stepsAfterPauses, presents and pauseLengths read it back.
 */
#include "tests/surface/transitions/RecordingCanvas.h"

#include <algorithm>

namespace surface::testing {

// shown_ holds one pixel per canvas pixel, row after row with no padding, starting as colour 0 in
// the canvas's pixel form.
RecordingCanvas::RecordingCanvas(int width, int height)
    : MemoryCanvas(width, height), shown_(static_cast<std::size_t>(width) * height, ToPixel(0)) {}

void RecordingCanvas::present(const Rect& changed) {
    MemoryCanvas::present(changed);
    log.push_back({CanvasEvent::Kind::Present, changed, 0});
    // The logged rectangle stays unclipped, since tests compare rectangles that reach beyond the
    // window. Only its clipped part is copied into shown_, so every index stays inside it.
    const Rect c = clip(changed);
    for (int y = c.y; y < c.y + c.height; ++y) {
        std::copy_n(row(y) + c.x, c.width,
                    shown_.begin() + static_cast<std::ptrdiff_t>(y) * width() + c.x);
    }
    // The hook runs after the copy, so allShown already counts this present.
    if (onPresent) onPresent(*this, changed);
}

void RecordingCanvas::pause(int milliseconds) {
    MemoryCanvas::pause(milliseconds);
    // Drawing that no present has covered makes this pause one fault. onPause runs before the
    // pause joins the log.
    if (!allShown()) ++pausesWithUnshownDrawing;
    if (onPause) onPause(*this);
    log.push_back({CanvasEvent::Kind::Pause, {}, milliseconds});
}

void RecordingCanvas::startRecording() {
    for (int y = 0; y < height(); ++y) {
        std::copy_n(row(y), width(), shown_.begin() + static_cast<std::ptrdiff_t>(y) * width());
    }
    log.clear();
    presented.clear();
    pauses.clear();
    pausesWithUnshownDrawing = 0;
}

bool RecordingCanvas::allShown() const {
    for (int y = 0; y < height(); ++y) {
        if (!std::equal(row(y), row(y) + width(),
                        shown_.begin() + static_cast<std::ptrdiff_t>(y) * width())) {
            return false;
        }
    }
    return true;
}

std::vector<std::vector<Rect>> RecordingCanvas::stepsAfterPauses() const {
    std::vector<std::vector<Rect>> steps;
    for (const CanvasEvent& e : log) {
        if (e.kind == CanvasEvent::Kind::Pause) {
            // A pause with no presents after it leaves an empty list, and presents after the last
            // pause join the last list.
            steps.emplace_back();
        } else if (!steps.empty()) {
            steps.back().push_back(e.rect);
        }
    }
    return steps;
}

std::vector<Rect> RecordingCanvas::presents() const {
    std::vector<Rect> rects;
    for (const CanvasEvent& e : log) {
        if (e.kind == CanvasEvent::Kind::Present) rects.push_back(e.rect);
    }
    return rects;
}

std::vector<int> RecordingCanvas::pauseLengths() const {
    std::vector<int> lengths;
    for (const CanvasEvent& e : log) {
        if (e.kind == CanvasEvent::Kind::Pause) lengths.push_back(e.milliseconds);
    }
    return lengths;
}

ColorRef PatternColour(int x, int y) {
    // Bits 8 to 11 of x go to red's low nibble and those of y to its high nibble. For (300, 5),
    // red is 1, green 5 and blue 44, giving 0x2C0501.
    const ColorRef red = static_cast<ColorRef>(((x >> 8) & 0x0F) | (((y >> 8) & 0x0F) << 4));
    const ColorRef green = static_cast<ColorRef>(y & 0xFF);
    const ColorRef blue = static_cast<ColorRef>(x & 0xFF);
    return red | (green << 8) | (blue << 16);
}

void SetPixel(Surface& surface, int slot, int x, int y, ColorRef colour) {
    Slot& s = surface.slot(slot);
    std::uint8_t* p = s.bits.data() + Surface::PixelOffset(s.stride, s.height, x, y);
    // Slot pixels are stored as blue, green, red in byte order; PixelOf reverses this.
    p[0] = static_cast<std::uint8_t>(colour >> 16);
    p[1] = static_cast<std::uint8_t>(colour >> 8);
    p[2] = static_cast<std::uint8_t>(colour);
}

ColorRef PixelOf(const Surface& surface, int slot, int x, int y) {
    const Slot& s = surface.slot(slot);
    const std::uint8_t* p = s.bits.data() + Surface::PixelOffset(s.stride, s.height, x, y);
    return static_cast<ColorRef>(p[2]) | (static_cast<ColorRef>(p[1]) << 8) |
           (static_cast<ColorRef>(p[0]) << 16);
}

void PaintPattern(Surface& surface, int slot) {
    const Slot& s = surface.slot(slot);
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) SetPixel(surface, slot, x, y, PatternColour(x, y));
    }
}

Stage::Stage(int width, int height, ColorRef pictureColour) : canvas(width, height) {
    // canvas is declared before surface, so it is already built when Init takes its address.
    surface.Init(&canvas, 4);
    surface.Create(0, width, height, pictureColour);
}

}  // namespace surface::testing
