#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "surface/text/TextPainterCp932.h"
#include "surface/text/TextPainterFace.h"
#include "surface/text/TextPainterFonts.h"
#include "surface/text/TextPainterGlyphCache.h"

// Internal to the text painter: the glyph of a Shift_JIS character in a font kind.
namespace surface::text {

// Sizes above this draw no glyphs: a story file may carry any size, and a glyph is a
// size x size bitmap.
constexpr std::int32_t kMaxGlyphSize = 1024;

// Opens each face once, on first use, and hands out cached glyphs. A character the face
// lacks comes from the Gothic face (so Japanese text in a Symbol box stays readable); a face
// that cannot be found or opened draws nothing.
class GlyphSource {
public:
    GlyphSource();
    ~GlyphSource();
    GlyphSource(const GlyphSource&) = delete;
    GlyphSource& operator=(const GlyphSource&) = delete;

    // The glyph of the character (its one or two bytes) in the style at the size, bold when
    // `bold`; an empty glyph when no face has it.
    const Glyph& GlyphFor(const FontStyle& style, std::int32_t size, bool bold,
                          const std::uint8_t* bytes, int length);
    // The underline and strike-out rows of the style's face at the size; nothing when no face
    // can be opened.
    std::optional<CellLines> LinesFor(const FontStyle& style, std::int32_t size);
    // The opened face, or null when it cannot be found or read.
    FontFace* Face(FaceId face);

    void ClearCache() { cache_.Clear(); }
    std::size_t cachedGlyphs() const { return cache_.size(); }

private:
    Glyph Rasterise(const FontStyle& style, std::int32_t size, bool bold, const std::uint8_t* bytes,
                    int length);

    FT_Library library_ = nullptr;
    std::array<std::unique_ptr<FontFace>, kFaceCount> faces_;
    std::array<bool, kFaceCount> tried_{};
    Cp932Decoder decoder_;
    GlyphCache cache_;
};

}  // namespace surface::text
