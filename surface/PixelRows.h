#pragma once

#include <cstdint>

namespace surface {

// Turns `count` blue-green-red pixels into window pixels (0xFFRRGGBB). Every screen update
// passes the whole picture through here, so it uses SSSE3 where the processor has it.
void ConvertRowToWindowPixels(const std::uint8_t* bgr, std::uint32_t* out, int count);

}  // namespace surface
