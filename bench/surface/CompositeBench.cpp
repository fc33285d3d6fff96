// Composite cost as a ratio of a plain memcpy of the same picture.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "surface/Surface.h"
#include "tests/support/PictureWriters.h"

namespace {

using surface::Surface;

// Slot 0 is the destination, slot 1 a photo-like overlay whose top-left corner and a
// middle band are magenta (the key colour).
void PrepareSlots(Surface& bank, int width, int height) {
    // Two slots: slot 0 is filled with a single colour and slot 1 starts at 0, then gets its
    // pixels from the loop below.
    bank.Init(nullptr, 2);
    bank.Create(0, width, height, 0x00406080);
    bank.Create(1, width, height, 0);
    const std::vector<std::uint8_t> rgb = surface::pictures::PhotoLikeRgb(width, height);
    surface::Slot& overlay = bank.slot(1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The loops cover every pixel of the overlay, so slot 1 is fully defined before any
            // timed loop runs.
            std::uint8_t* p =
                overlay.bits.data() + Surface::PixelOffset(overlay.stride, height, x, y);
            const std::uint8_t* q = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            const bool keyed = (x < 8 && y < 8) || (y > height / 3 && y < height / 2);
            // The overlay stores each pixel's three bytes in the reverse order of the RGB source.
            // A keyed pixel is written 0xFF, 0x00, 0xFF, which reads the same in either order.
            p[0] = keyed ? 0xFF : q[2];
            p[1] = keyed ? 0x00 : q[1];
            p[2] = keyed ? 0xFF : q[0];
        }
    }
}

void Memcpy(benchmark::State& state, int width, int height) {
    Surface bank;
    PrepareSlots(bank, width, height);
    for (auto _ : state) {
        // Both slots were made with the same width and height, so slot 0's byte count is also the
        // size of slot 1.
        std::memcpy(bank.slot(0).bits.data(), bank.slot(1).bits.data(), bank.slot(0).bits.size());
        benchmark::ClobberMemory();
    }
}

void Composite(benchmark::State& state, int width, int height, std::uint32_t key, int alpha) {
    Surface bank;
    PrepareSlots(bank, width, height);
    for (auto _ : state) {
        // Draws all of slot 1 onto slot 0 at the origin. The only inputs that differ between
        // registrations are the key and the alpha value.
        bank.Composite(0, 0, 0, width, height, 1, 0, 0, key, alpha);
        benchmark::ClobberMemory();
    }
}

// Runs during static initialisation, before main, so the benchmarks exist when the library lists
// them. Each size gets a memcpy baseline and three composite variants.
[[maybe_unused]] const bool kRegistered = [] {
    for (auto [width, height] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        const std::string size = "/" + std::to_string(width) + "x" + std::to_string(height);
        benchmark::RegisterBenchmark(("BM_Memcpy" + size).c_str(), Memcpy, width, height);
        benchmark::RegisterBenchmark(("BM_Composite_Opaque" + size).c_str(), Composite, width,
                                     height, surface::KeyNone, -1);
        benchmark::RegisterBenchmark(("BM_Composite_Key" + size).c_str(), Composite, width, height,
                                     surface::KeyFromPicture, -1);
        // Alpha 128 together with the picture key gives the blended variant. The other two
        // variants pass -1.
        benchmark::RegisterBenchmark(("BM_Composite_Alpha" + size).c_str(), Composite, width,
                                     height, surface::KeyFromPicture, 128);
    }
    return true;
}();

}  // namespace
