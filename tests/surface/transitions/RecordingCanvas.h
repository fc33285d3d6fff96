#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "surface/Surface.h"
#include "surface/WindowCanvas.h"

namespace surface::testing {

// One thing an effect did to the window, in order: a rectangle presented or a pause.
struct CanvasEvent {
    enum class Kind { Present, Pause };
    Kind kind;
    Rect rect;         // Present
    int milliseconds;  // Pause
};

// A memory canvas that keeps the ordered log of presents and pauses, and the picture that a
// real window would show: the canvas as it was inside each presented rectangle. A pause
// that comes while something drawn is not yet shown counts as a fault.
class RecordingCanvas : public MemoryCanvas {
public:
    RecordingCanvas(int width, int height);

    void present(const Rect& changed) override;
    void pause(int milliseconds) override;

    // Called after each present and before each pause is logged, to look at the canvas.
    std::function<void(const RecordingCanvas&, const Rect&)> onPresent;
    std::function<void(const RecordingCanvas&)> onPause;

    std::vector<CanvasEvent> log;
    int pausesWithUnshownDrawing = 0;

    // Takes what the canvas holds now as shown and forgets the log: the window before the
    // effect.
    void startRecording();
    // Whether everything drawn on the canvas has been presented.
    bool allShown() const;
    // The rectangles presented after each pause, one list per pause (presents before the
    // first pause are dropped).
    std::vector<std::vector<Rect>> stepsAfterPauses() const;
    std::vector<Rect> presents() const;
    std::vector<int> pauseLengths() const;

private:
    std::vector<std::uint32_t> shown_;
};

// The colour of pixel (x, y) in a pattern where every pixel of a picture up to
// 4096 x 4096 differs: blue and green hold the low bytes of x and y, red their high bits.
ColorRef PatternColour(int x, int y);
// Fills the slot (already created) with the pattern.
void PaintPattern(Surface& surface, int slot);
void SetPixel(Surface& surface, int slot, int x, int y, ColorRef colour);
ColorRef PixelOf(const Surface& surface, int slot, int x, int y);

// A surface of four slots owned by the canvas, with slot 0 created at the canvas size.
struct Stage {
    Stage(int width, int height, ColorRef pictureColour = 0);

    RecordingCanvas canvas;
    Surface surface;
};

}  // namespace surface::testing
