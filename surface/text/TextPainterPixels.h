#pragma once

#include <cstdint>

#include "surface/Slot.h"
#include "surface/text/TextPainterFace.h"

// Internal to the text painter: the pixel work on a slot, clipped to the slot.
namespace surface::text {

// Fills the rectangle (right and bottom edges exclusive) with the colour.
void FillRectangle(Slot& slot, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height, ColorRef colour);
// Lays the glyph's coverage over the slot in the colour, the glyph's cell top-left at (x, y):
// each pixel moves towards the colour by coverage / 255.
void BlendGlyph(Slot& slot, const Glyph& glyph, std::int64_t x, std::int64_t y, ColorRef colour);

}  // namespace surface::text
