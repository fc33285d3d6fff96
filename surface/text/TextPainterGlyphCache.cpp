// The bounded store of rasterised glyphs.
#include "surface/text/TextPainterGlyphCache.h"

#include <utility>

namespace surface::text {

std::uint64_t GlyphKey::Packed() const {
    // Bit layout: character in 0–15, twoBytes at 16, the size's 32 bits in 17–48, bold at 49,
    // italic at 50, face from 51. The fields do not overlap, so distinct keys pack to distinct
    // values.
    return static_cast<std::uint64_t>(character) | static_cast<std::uint64_t>(twoBytes) << 16 |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 17 |
           static_cast<std::uint64_t>(bold) << 49 | static_cast<std::uint64_t>(italic) << 50 |
           static_cast<std::uint64_t>(face) << 51;
}

const Glyph* GlyphCache::Find(const GlyphKey& key) const {
    const auto found = glyphs_.find(key.Packed());
    return found == glyphs_.end() ? nullptr : &found->second;
}

const Glyph& GlyphCache::Insert(const GlyphKey& key, Glyph glyph) {
    // A full cache is emptied before inserting, which makes every earlier reference from Find or
    // Insert dangle.
    if (glyphs_.size() >= kCapacity) glyphs_.clear();
    return glyphs_.insert_or_assign(key.Packed(), std::move(glyph)).first->second;
}

}  // namespace surface::text
