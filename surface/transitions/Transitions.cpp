#include "surface/transitions/Transitions.h"

#include <algorithm>

#include "surface/BitmapHeader.h"
#include "surface/Surface.h"
#include "surface/WindowCanvas.h"

namespace surface {

namespace {

// Draws parts of the screen picture onto the window, each at the same coordinates in the
// picture and on the window unless stretched, and shows each part as soon as it is drawn
// so that the wait that follows keeps it on screen.
class WipeDrawer {
public:
    WipeDrawer(WindowCanvas& canvas, const Slot& picture, std::uint32_t rop)
        : canvas_(canvas), picture_(picture), rop_(rop) {}

    void copy(const Rect& r) {
        if (r.empty()) return;
        if (rop_ == SRCCOPY) {
            canvas_.copyFromSlot(picture_, r.x, r.y, r.width, r.height, r.x, r.y);
        } else if (!fill(r)) {
            return;
        }
        canvas_.present(r);
    }

    void stretch(const Rect& dst, const Rect& src) {
        if (dst.empty()) return;
        if (rop_ == SRCCOPY) {
            canvas_.stretchFromSlot(picture_, dst, src);
        } else if (!fill(dst)) {
            return;
        }
        canvas_.present(dst);
    }

    void black(const Rect& r) {
        if (r.empty()) return;
        canvas_.fillRect(r, 0);
        canvas_.present(r);
    }

    void wait(int milliseconds) { canvas_.pause(milliseconds); }

private:
    // The raster operations that ignore the picture; false for any other unknown one.
    bool fill(const Rect& r) {
        if (rop_ != BLACKNESS && rop_ != WHITENESS) return false;
        canvas_.fillRect(r, rop_ == WHITENESS ? 0x00FFFFFFu : 0u);
        return true;
    }

    WindowCanvas& canvas_;
    const Slot& picture_;
    std::uint32_t rop_;
};

// Even columns fill in from the left while odd ones fill in from the right; with
// vertical set, the same with rows.
void Curtain(WipeDrawer& draw, int w, int h, bool vertical) {
    const int extent = vertical ? h : w;
    const int even = (extent + 1) / 2 * 2;
    for (int i = 0; i < even / 2; ++i) {
        draw.wait(kWipeStepMs);
        for (const int line : {2 * i, even - 1 - 2 * i}) {
            draw.copy(vertical ? Rect{0, line, w, 1} : Rect{line, 0, 1, h});
        }
    }
}

// The old screen closes to black from all four edges, then the new picture opens from
// the centre.
void Box(WipeDrawer& draw, int w, int h, int steps) {
    const int a = w / steps;
    const int b = h / steps;
    for (int i = 0; i < steps; ++i) {
        draw.wait(kWipeStepMs);
        draw.black({0, 0, a * i, h});
        draw.black({w - a * i, 0, a * i, h});
        const int middle = w - 2 * a * i;
        if (middle > 0) {
            draw.black({a * i, 0, middle, b * i});
            draw.black({a * i, h - b * i, middle, b * i});
        }
    }
    for (int i = 0; i < steps; ++i) {
        draw.wait(kWipeStepMs);
        draw.copy({w / 2 - a * i, h / 2 - b * i, 2 * a * i, 2 * b * i});
    }
}

// Bands of 20 pixels open from their centres one after another from the top-left; each
// band starts one pass after the one before it. With vertical set the bands are rows.
void Blinds(WipeDrawer& draw, int w, int h, bool vertical) {
    constexpr int kBand = 20;
    constexpr int kHalf = kBand / 2;
    const int extent = vertical ? h : w;
    int activeBands = 1;
    for (int pass = 1;; ++pass) {
        bool copied = false;
        for (int band = 0; band < activeBands; ++band) {
            const int d = pass - band;
            if (d < 1 || d >= kHalf) continue;
            draw.wait(kBlindStripMs);
            const int start = kBand * band + kHalf - d;
            draw.copy(vertical ? Rect{0, start, w, 2 * d + 2} : Rect{start, 0, 2 * d + 2, h});
            copied = true;
        }
        if (!copied) return;
        if (kBand * activeBands < extent) activeBands = pass;
    }
}

// The whole picture grows from the centre; the last frame is drawn at the size of step
// steps - 2, larger than the window and cut at its edges.
void Zoom(WipeDrawer& draw, int w, int h, int steps) {
    const int a = w / steps;
    const int b = h / steps;
    const auto frame = [&](int i) {
        draw.stretch({w / 2 - a * i, h / 2 - b * i, 2 * a * i, 2 * b * i}, {0, 0, w, h});
    };
    for (int i = 0; i < steps; ++i) {
        draw.wait(kWipeStepMs);
        frame(i);
    }
    frame(steps - 2);
}

}  // namespace

void Surface::Wipe(int slot, int kind, int steps, int width, int height, std::uint32_t rop) {
    if (owner_ == nullptr || !validSlot(slot) || slots_[static_cast<std::size_t>(slot)].empty()) {
        return;
    }
    // No window is larger than a picture may be; this keeps every product below in range.
    const int w = std::clamp(width, 0, kMaxDimension);
    const int h = std::clamp(height, 0, kMaxDimension);
    const int n = steps > 0 ? steps : kDefaultWipeSteps;
    WipeDrawer draw(*owner_, slots_[static_cast<std::size_t>(slot)], rop);
    switch (kind) {
        case kWipeWhole:
            draw.copy({0, 0, w, h});
            break;
        case kWipeColumnCurtain:
            Curtain(draw, w, h, false);
            break;
        case kWipeRowCurtain:
            Curtain(draw, w, h, true);
            break;
        case kWipeBox:
            Box(draw, w, h, n);
            break;
        case kWipeColumnBlinds:
            Blinds(draw, w, h, false);
            break;
        case kWipeRowBlinds:
            Blinds(draw, w, h, true);
            break;
        case kWipeZoom:
            Zoom(draw, w, h, n);
            break;
        default:
            break;
    }
}

void ShowWithTransition(Surface& surface, int screenSlot, std::int32_t kind) {
    // The step counts and deltas the player gives each display method.
    constexpr int kBoxSteps = 100;
    constexpr int kZoomSteps = 20;
    constexpr int kFadeSteps = 20;
    constexpr int kFadeDelta = 12;
    constexpr int kMosaicSteps = 5;
    constexpr int kMosaicDelta = 1;

    WindowCanvas* window = surface.ownerWindow();
    if (window == nullptr) return;
    const int w = window->width();
    const int h = window->height();
    const auto wipe = [&](int wipeKind, int steps) {
        surface.Wipe(screenSlot, wipeKind, steps, w, h, SRCCOPY);
    };
    switch (static_cast<TransitionKind>(kind)) {
        case TransitionKind::Instant:
            surface.BlitToWindow(screenSlot, 0, 0, w, h, 0, 0, SRCCOPY);
            break;
        case TransitionKind::HorizontalCurtain:
            wipe(kWipeColumnCurtain, 0);
            break;
        case TransitionKind::VerticalCurtain:
            wipe(kWipeRowCurtain, 0);
            break;
        case TransitionKind::Box:
            wipe(kWipeBox, kBoxSteps);
            break;
        case TransitionKind::HorizontalBlind:
            wipe(kWipeColumnBlinds, 0);
            break;
        case TransitionKind::VerticalBlind:
            wipe(kWipeRowBlinds, 0);
            break;
        case TransitionKind::ZoomIn:
            wipe(kWipeZoom, kZoomSteps);
            break;
        case TransitionKind::FadeOut:
            surface.PixelEffect(screenSlot, kPixelFade, kFadeSteps, -kFadeDelta);
            break;
        case TransitionKind::FadeIn:
            surface.PixelEffect(screenSlot, kPixelFade, kFadeSteps, kFadeDelta);
            break;
        case TransitionKind::Mosaic:
            surface.PixelEffect(screenSlot, kPixelMosaic, kMosaicSteps, kMosaicDelta);
            break;
        default:
            break;
    }
}

}  // namespace surface
