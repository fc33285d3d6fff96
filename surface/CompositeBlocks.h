#pragma once

#include <cstddef>
#include <cstdint>

#include "surface/CompositeRow.h"

namespace surface {

// The vector part of a row: draws whole blocks of pixels from the start and returns how
// many pixels it drew; the caller draws the rest with DrawPixels.
std::size_t DrawBlocks(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                       const RowCompositor& compositor);

// Pixel by pixel, the plain rule.
void DrawPixels(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                const CompositeMode& mode);

// One bit per byte of 48 bytes; a pixel's bit sits at three times its index.
constexpr std::uint64_t kPixelStarts = 0x249249249249ull;

// Reduces per-byte equality bits of 16 pixels to one bit per key-coloured pixel.
constexpr std::uint64_t KeyPixels(std::uint64_t equalBytes) {
    return equalBytes & (equalBytes >> 1) & (equalBytes >> 2) & kPixelStarts;
}

}  // namespace surface
