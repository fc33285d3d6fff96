/*
 * Fades an overlay slot onto a page slot. The screen slot first takes the page without the
 * overlay. When there is an owner window, each frame recopies the page into the scratch slot so
 * alphas never add up, then lays the overlay at a rising alpha, shows the frame and holds it.
 * Last, the overlay goes onto the page at full alpha and the page is copied to the screen slot.
 */
#include "surface/transitions/AlphaFade.h"

#include <algorithm>

#include "surface/Surface.h"
#include "surface/WindowCanvas.h"
#include "surface/transitions/Transitions.h"

namespace surface {

void AlphaFade(Surface& surface, int overlaySlot, int pageSlot, int screenSlot, int scratchSlot,
               int x, int y, std::uint32_t key, std::int32_t alpha) {
    constexpr int kFrames = 20;
    if (!surface.validSlot(overlaySlot) || !surface.validSlot(pageSlot)) return;
    WindowCanvas* window = surface.ownerWindow();
    const Slot& page = surface.slot(pageSlot);
    const int w = window != nullptr ? window->width() : page.width;
    const int h = window != nullptr ? window->height() : page.height;
    const int overlayW = surface.slot(overlaySlot).width;
    const int overlayH = surface.slot(overlaySlot).height;
    const std::int32_t full = alpha < 0 ? 255 : alpha;
    const auto layOverlay = [&](int dst, std::int32_t a) {
        surface.Composite(dst, x, y, overlayW, overlayH, overlaySlot, 0, 0, key, a);
    };

    surface.CopySlot(screenSlot, 0, 0, w, h, pageSlot, 0, 0, SRCCOPY);
    if (window != nullptr) {
        // With full 255 the step is 13, so the frames run 0, 13, … 247 and only the final lay
        // reaches 255. With full 100 the step is 6, and min holds the later frames at 100.
        const std::int64_t step = full / kFrames + 1;
        for (int k = 0; k < kFrames; ++k) {
            surface.CopySlot(scratchSlot, 0, 0, w, h, pageSlot, 0, 0, SRCCOPY);
            const auto frameAlpha = std::min<std::int64_t>(full, step * k);
            layOverlay(scratchSlot, static_cast<std::int32_t>(frameAlpha));
            surface.BlitToWindow(scratchSlot, 0, 0, w, h, 0, 0, SRCCOPY);
            window->pause(kFadeFrameMs);
        }
    }
    layOverlay(pageSlot, full);
    surface.CopySlot(screenSlot, 0, 0, w, h, pageSlot, 0, 0, SRCCOPY);
}

}  // namespace surface
