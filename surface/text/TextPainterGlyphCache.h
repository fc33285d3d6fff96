#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "surface/text/TextPainterFace.h"
#include "surface/text/TextPainterFonts.h"

// Internal to the text painter: rasterised glyphs kept between calls.
namespace surface::text {

// What makes two glyphs the same picture.
struct GlyphKey {
    FaceId face = FaceId::Gothic;
    bool italic = false;
    bool bold = false;
    std::int32_t size = 0;
    std::uint16_t character = 0;  // the Shift_JIS code: one byte, or lead << 8 | trail
    bool twoBytes = false;

    std::uint64_t Packed() const;
};

// Glyphs by key, at most kCapacity of them: when full it starts afresh, which keeps the
// memory bounded and costs one re-rasterising of the few characters a page shows.
class GlyphCache {
public:
    static constexpr std::size_t kCapacity = 4096;

    // The cached glyph, or null.
    const Glyph* Find(const GlyphKey& key) const;
    // Keeps the glyph and returns the kept copy.
    const Glyph& Insert(const GlyphKey& key, Glyph glyph);
    void Clear() { glyphs_.clear(); }
    std::size_t size() const { return glyphs_.size(); }

private:
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace surface::text
