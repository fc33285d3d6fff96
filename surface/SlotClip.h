#pragma once

#include <algorithm>
#include <cstdint>

namespace surface {

// The part of a rectangle copied from (srcX, srcY) to (x, y) that lies inside both pictures,
// as the destination start, the source start and the size. Computed in 64 bits so that any
// coordinates a caller passes clip instead of overflowing.
struct ClippedCopy {
    int dstX = 0, dstY = 0, srcX = 0, srcY = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

inline ClippedCopy ClipToBoth(int x, int y, int width, int height, int srcX, int srcY, int dstW,
                              int dstH, int srcW, int srcH) {
    auto clipAxis = [](std::int64_t dst, std::int64_t src, std::int64_t size, std::int64_t dstLimit,
                       std::int64_t srcLimit, int& dstOut, int& srcOut, int& sizeOut) {
        const std::int64_t lead = std::max<std::int64_t>({0, -dst, -src});
        dst += lead;
        src += lead;
        size = std::min({size - lead, dstLimit - dst, srcLimit - src});
        if (size <= 0) {
            sizeOut = 0;
            return;
        }
        dstOut = static_cast<int>(dst);
        srcOut = static_cast<int>(src);
        sizeOut = static_cast<int>(size);
    };
    ClippedCopy c;
    clipAxis(x, srcX, width, dstW, srcW, c.dstX, c.srcX, c.width);
    clipAxis(y, srcY, height, dstH, srcH, c.dstY, c.srcY, c.height);
    return c;
}

}  // namespace surface
