#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "surface/PixelRows.h"

namespace surface {
namespace {

// Every row length from 0 to 40 takes the block path, its tail, or both; each pixel must come
// out as 0xFFRRGGBB, and nothing beyond the row may be written.
TEST(PixelRows, EveryRowLengthConvertsEachPixelAndWritesNothingBeyond) {
    for (int count = 0; count <= 40; ++count) {
        std::vector<std::uint8_t> bgr(static_cast<std::size_t>(count) * 3);
        for (std::size_t i = 0; i < bgr.size(); ++i) bgr[i] = static_cast<std::uint8_t>(i * 7 + 1);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(count) + 1, 0x12345678u);

        ConvertRowToWindowPixels(bgr.data(), out.data(), count);

        for (int i = 0; i < count; ++i) {
            const std::uint8_t* p = &bgr[static_cast<std::size_t>(i) * 3];
            const std::uint32_t expected =
                0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
            EXPECT_EQ(out[static_cast<std::size_t>(i)], expected)
                << "count " << count << " pixel " << i;
        }
        EXPECT_EQ(out.back(), 0x12345678u) << "count " << count;
    }
}

}  // namespace
}  // namespace surface
