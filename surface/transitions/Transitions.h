#pragma once

#include <cstdint>

namespace surface {

class Surface;

// The display method of a picture command, as stored in the page scripts.
enum class TransitionKind : std::int32_t {
    Instant = 0,
    ShowLater = 1,
    HorizontalCurtain = 2,
    VerticalCurtain = 3,
    Box = 4,
    HorizontalBlind = 5,
    VerticalBlind = 6,
    ZoomIn = 7,
    FadeOut = 8,
    FadeIn = 9,
    Mosaic = 10,
    AlphaFade = 11,
};

// Surface::Wipe kinds.
constexpr int kWipeWhole = 0;
constexpr int kWipeColumnCurtain = 1;
constexpr int kWipeRowCurtain = 2;
constexpr int kWipeBox = 3;
constexpr int kWipeColumnBlinds = 4;
constexpr int kWipeRowBlinds = 5;
constexpr int kWipeZoom = 6;

// Surface::PixelEffect kinds.
constexpr int kPixelShift = 0;
constexpr int kPixelFade = 1;
constexpr int kPixelMosaic = 2;

// Waits between the steps of the wipes; they set the length of a wipe on any machine.
constexpr int kWipeStepMs = 5;
constexpr int kBlindStripMs = 6;
// A box or zoom asked for with no steps runs this many.
constexpr int kDefaultWipeSteps = 5;

// How long each computed frame of a pixel effect or of the overlay fade stays on the
// window. Without a fixed interval a fade runs as fast as the machine computes frames,
// which today is too fast to be seen.
constexpr int kFadeFrameMs = 25;
constexpr int kMosaicFrameMs = 60;

// Shows the screen slot on the owner window with a display method: Instant copies it at
// once, the wipes and pixel effects run with the player's step counts, ShowLater and
// AlphaFade (which the caller runs itself, see AlphaFade.h) draw nothing. The window size
// is the owner window's. Unknown kinds draw nothing.
void ShowWithTransition(Surface& surface, int screenSlot, std::int32_t kind);

}  // namespace surface
