#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace surface {

// A colour as 0x00BBGGRR: red in the low byte.
using ColorRef = std::uint32_t;

// Colour-key values of Composite: the top byte selects the meaning.
constexpr std::uint32_t KeyNone = 0xFF000000u;
constexpr std::uint32_t KeyFromPicture = 0xFE000000u;

constexpr int kBitmapInfoHeaderSize = 40;

// The allocator of pixel memory. Memory comes zeroed from calloc, and growing the vector
// without a value leaves the new bytes as they are: a black picture in fresh memory costs
// nothing until something draws on it (the system maps zero pages on first touch).
template <typename T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) {}
    T* allocate(std::size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (memory == nullptr) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

// Pixel bytes: growing keeps whatever the memory holds, zero when freshly allocated.
using PixelBytes = std::vector<std::uint8_t, PixelAllocator<std::uint8_t>>;

// One picture slot: 24-bit blue-green-red pixels, bottom-up rows, each row padded with
// zeros to a multiple of four bytes. An empty slot has no header and no pixels.
struct Slot {
    std::vector<std::uint8_t> header;  // BITMAPINFOHEADER (40 bytes), as built or as read
    PixelBytes bits;                   // pixel memory, byteSize bytes
    std::int32_t stride = 0;
    std::int32_t byteSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool empty() const { return bits.empty(); }
};

// Byte offset of pixel (x, y), y counted from the top, in bottom-up rows.
inline std::int64_t PixelOffset(std::int32_t stride, std::int32_t height, std::int32_t x,
                                std::int32_t y) {
    return static_cast<std::int64_t>(stride) * (static_cast<std::int64_t>(height) - y - 1) +
           3 * static_cast<std::int64_t>(x);
}

// Bytes per row for a 24-bit picture of the given width.
inline std::int32_t StrideFor(std::int32_t width) { return (3 * width + 3) & ~3; }

}  // namespace surface
