#pragma once

#include <cstddef>
#include <cstdint>

namespace surface {

// x / 255 truncated, exact for every x from 0 to 65025 (the largest blend sum), without a
// division.
constexpr std::uint16_t DivideBy255(std::uint16_t x) {
    return static_cast<std::uint16_t>((x + 1u + (x >> 8)) >> 8);
}

// How a composite treats the source pixels.
struct CompositeMode {
    bool keyed = false;       // skip source pixels equal to key
    std::uint32_t key = 0;    // blue | green << 8 | red << 16
    std::int32_t alpha = -1;  // 0..255 blends, negative copies
};

// Lays rows of source pixels over destination pixels (3 bytes each, blue-green-red) in one
// mode; everything that depends only on the mode is prepared once.
class RowCompositor {
public:
    explicit RowCompositor(const CompositeMode& mode);

    // Draws count pixels. The two rows must not overlap.
    void Draw(std::uint8_t* dst, const std::uint8_t* src, std::size_t count) const;

    // The key colour's bytes repeated over 96 bytes, so that any run of pixels starting on
    // a pixel boundary can be compared with it in one go.
    const std::uint8_t* keyPattern() const { return keyPattern_; }
    const CompositeMode& mode() const { return mode_; }

private:
    CompositeMode mode_;
    alignas(32) std::uint8_t keyPattern_[96];
};

}  // namespace surface
