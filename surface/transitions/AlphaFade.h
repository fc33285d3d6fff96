#pragma once

#include <cstdint>

namespace surface {

class Surface;

// Fades the overlay picture in over the page on the owner window in 20 frames of rising
// alpha, each shown for kFadeFrameMs, then lays it onto the page with the full alpha and
// makes the page the screen picture. The overlay goes at (x, y) at its own size with the
// colour key; a negative alpha means 255. The screen slot first gets the page without the
// overlay; the scratch slot holds each frame. Works on the whole window (the page's size,
// and no frames, when the surface has no window). In the player the slots are 1, 2, 0, 3.
void AlphaFade(Surface& surface, int overlaySlot, int pageSlot, int screenSlot, int scratchSlot,
               int x, int y, std::uint32_t key, std::int32_t alpha);

}  // namespace surface
