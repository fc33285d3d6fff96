#pragma once

#include <cstdio>

#include "surface/Slot.h"

namespace surface {

// Implemented in JpegDecoder.cpp, PngDecoder.cpp and (AllocateSlot24) SurfaceFiles.cpp.

// Decode the open file straight into the slot's rows as a 24-bit bottom-up picture. On
// corrupt or refused data they return false, print nothing and leave the slot for the
// caller to empty; the file stays open.
bool DecodeJpegInto(std::FILE* file, Slot& slot);
bool DecodePngInto(std::FILE* file, Slot& slot);

// Gives the slot zeroed 24-bit pixels for width x height; false if they cannot be had.
bool AllocateSlot24(Slot& slot, int width, int height);

}  // namespace surface
