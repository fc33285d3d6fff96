#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "surface/text/TextPainterFonts.h"

// Internal to the text painter: one opened font file and the glyphs rasterised from it.
namespace surface::text {

// One rasterised character: 8-bit coverage, placed relative to the character cell's
// top-left corner (the cell is `size` high, its top is the line top).
struct Glyph {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t rows = 0;
    std::vector<std::uint8_t> coverage;  // rows x width, top row first
};

// Where the underline and the strike-out lie in a cell of a given size, as rows from the
// cell's top.
struct CellLines {
    std::int32_t underlineTop = 0;
    std::int32_t strikeOutTop = 0;
    std::int32_t thickness = 1;
};

// How a glyph is drawn besides its face and size.
struct GlyphLook {
    bool bold = false;
    bool italic = false;
};

// One font file opened with FreeType, scaled so that its cell (ascender plus descender) is
// exactly the requested size, as a GDI cell height is.
class FontFace {
public:
    // Opens the file; null when FreeType cannot read it or it has no outlines.
    static std::unique_ptr<FontFace> Open(FT_Library library, const FontFile& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The glyph of a Unicode code point; 0 when the face has none.
    std::uint32_t GlyphForCodePoint(char32_t codePoint) const;
    // The glyph of a one-byte code of a symbol face, the byte taken as the character code
    // of the face's own encoding ("a" is alpha in Symbol); 0 when the face has none.
    std::uint32_t GlyphForSymbolByte(std::uint8_t byte) const;
    // The glyph of the given name (for faces that keep names); 0 when there is none.
    std::uint32_t GlyphForName(const char* name) const;
    // The glyph's name in the face, empty when the face keeps no names.
    std::string GlyphName(std::uint32_t glyph) const;

    // Rasterises the glyph at the size with 8-bit coverage; an empty glyph when it has no
    // outline. Sizes must be positive.
    Glyph Rasterise(std::uint32_t glyph, std::int32_t size, GlyphLook look);
    // The underline and strike-out rows of a cell of the size.
    CellLines LinesFor(std::int32_t size) const;

    const std::string& family() const { return family_; }
    bool isBold() const;

private:
    explicit FontFace(FT_Face face, std::string family);
    bool SetSize(std::int32_t size);
    std::int32_t AscentFor(std::int32_t size) const;
    std::int32_t CellUnits() const;

    FT_Face face_ = nullptr;
    std::string family_;
    std::array<std::uint32_t, 256> symbolGlyphs_{};
    bool hasUnicode_ = false;
    std::int32_t currentSize_ = 0;
};

}  // namespace surface::text
