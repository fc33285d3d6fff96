#pragma once

#include <cstdint>
#include <vector>

#include "surface/Slot.h"

namespace surface {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

// What a window shows: a pixel buffer of its client size, rows top-down, each pixel
// 0xFFRRGGBB (the layout of QImage::Format_RGB32). Everything drawn "on the window" writes
// here and then presents the changed rectangle at once, so a blocking effect shows every
// frame and a test reads exactly what the window shows.
class WindowCanvas {
public:
    WindowCanvas(int width, int height);
    virtual ~WindowCanvas() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Resizes the buffer; the new pixels are black.
    void resize(int width, int height);

    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    std::uint32_t* data() { return pixels_.data(); }
    // The pixel at (x, y) as a COLORREF (0x00BBGGRR); 0 outside the canvas.
    ColorRef pixelColor(int x, int y) const;

    // Drawing; every operation clips to the canvas and presents nothing by itself.
    void fillRect(const Rect& rect, ColorRef colour);
    // A one-pixel frame just inside the rectangle (right and bottom edges exclusive).
    void frameRect(const Rect& rect, ColorRef colour);
    // Copies a rectangle of a slot's picture to (x, y); y counts from the top in both.
    void copyFromSlot(const Slot& slot, int x, int y, int width, int height, int srcX, int srcY);
    // Scales the source rectangle of the slot into the destination rectangle
    // (nearest neighbour), cut at the canvas edges.
    void stretchFromSlot(const Slot& slot, const Rect& dst, const Rect& src);

    // Shows the changed rectangle now, before the caller goes on.
    virtual void present(const Rect& changed) { (void)changed; }
    // Waits between two frames of an effect.
    virtual void pause(int milliseconds);

    static std::uint32_t ToPixel(ColorRef colour);
    static ColorRef ToColorRef(std::uint32_t pixel);

protected:
    Rect clip(const Rect& rect) const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// A canvas for tests and tools: it records what was presented and how long each pause
// asked for, and never waits.
class MemoryCanvas : public WindowCanvas {
public:
    using WindowCanvas::WindowCanvas;

    void present(const Rect& changed) override { presented.push_back(changed); }
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }

    std::vector<Rect> presented;
    std::vector<int> pauses;
};

}  // namespace surface
