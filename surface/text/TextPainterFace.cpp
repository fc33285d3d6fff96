// One font file opened with FreeType: character lookup, GDI-like cell scaling and glyph
// rasterising with synthetic bold and italic.
#include "surface/text/TextPainterFace.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

namespace surface::text {

namespace {

// The slant of italic text: x moves right by a fifth of the height above the baseline.
constexpr FT_Fixed kItalicShear = 0x3333;

// Divides units * size by cellUnits, rounding halves away from zero: 880 units at size 16 in a
// 1000-unit cell gives (14080 + 500) / 1000 = 14, and -200 gives -3. cellUnits must be positive,
// which CellUnits ensures.
std::int32_t ScaleRounded(std::int64_t units, std::int32_t size, std::int32_t cellUnits) {
    const std::int64_t scaled = units * size;
    const std::int64_t half = cellUnits / 2;
    return static_cast<std::int32_t>(scaled >= 0 ? (scaled + half) / cellUnits
                                                 : -((-scaled + half) / cellUnits));
}

// The glyph of a byte in the face's own encoding: symbol charmaps carry the byte at
// 0xF000 + byte (or at the byte), Type 1 fonts in their built-in encoding, and some symbol
// fonts in a Unicode charmap that is really keyed by byte.
std::uint32_t LookUpSymbolByte(FT_Face face, std::uint8_t byte) {
    // For each charmap the face has, the first non-zero glyph wins. MS Symbol tries 0xF000 + byte
    // before the bare byte. Selecting charmaps leaves the last one tried active.
    constexpr std::array kOrder = {FT_ENCODING_MS_SYMBOL, FT_ENCODING_ADOBE_CUSTOM,
                                   FT_ENCODING_ADOBE_STANDARD, FT_ENCODING_UNICODE};
    for (const FT_Encoding encoding : kOrder) {
        if (FT_Select_Charmap(face, encoding) != 0) continue;
        std::uint32_t glyph = 0;
        if (encoding == FT_ENCODING_MS_SYMBOL) glyph = FT_Get_Char_Index(face, 0xF000u + byte);
        if (glyph == 0) glyph = FT_Get_Char_Index(face, byte);
        if (glyph != 0) return glyph;
    }
    return 0;
}

}  // namespace

// Returns null when FreeType failed to initialise (null library), the file cannot be read, or the
// face is bitmap-only, because Rasterise works only on outlines.
std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const FontFile& file) {
    if (library == nullptr) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    std::unique_ptr<FontFace> opened(new FontFace(face, file.family));
    // All 256 symbol lookups happen once here because each one switches charmaps; after this,
    // GlyphForSymbolByte is only a table read.
    for (int byte = 0; byte < 256; ++byte)
        opened->symbolGlyphs_[static_cast<std::size_t>(byte)] =
            LookUpSymbolByte(face, static_cast<std::uint8_t>(byte));
    // Selecting Unicode last leaves it as the active charmap that FT_Get_Char_Index uses; without
    // one, GlyphForCodePoint answers 0 for every code point.
    opened->hasUnicode_ = FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
    return opened;
}

FontFace::FontFace(FT_Face face, std::string family) : face_(face), family_(std::move(family)) {}

FontFace::~FontFace() { FT_Done_Face(face_); }

std::uint32_t FontFace::GlyphForCodePoint(char32_t codePoint) const {
    return hasUnicode_ ? FT_Get_Char_Index(face_, codePoint) : 0;
}

std::uint32_t FontFace::GlyphForSymbolByte(std::uint8_t byte) const { return symbolGlyphs_[byte]; }

std::uint32_t FontFace::GlyphForName(const char* name) const {
    return FT_HAS_GLYPH_NAMES(face_) ? FT_Get_Name_Index(face_, name) : 0;
}

std::string FontFace::GlyphName(std::uint32_t glyph) const {
    if (!FT_HAS_GLYPH_NAMES(face_)) return {};
    std::array<char, 64> name{};
    if (FT_Get_Glyph_Name(face_, glyph, name.data(), name.size()) != 0) return {};
    return name.data();
}

bool FontFace::isBold() const { return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

std::int32_t FontFace::CellUnits() const {
    // The descender is negative, so 880 - (-120) gives a 1000-unit cell; a degenerate cell falls
    // back to units per EM, and never below 1, so later divisions are defined.
    const std::int32_t cell = face_->ascender - face_->descender;
    return cell > 0 ? cell : std::max<std::int32_t>(face_->units_per_EM, 1);
}

std::int32_t FontFace::AscentFor(std::int32_t size) const {
    return ScaleRounded(face_->ascender, size, CellUnits());
}

bool FontFace::SetSize(std::int32_t size) {
    // The size is remembered so repeated glyphs at one size skip FT_Set_Char_Size; on failure it
    // resets to 0, so the next call retries.
    if (size == currentSize_) return true;
    // At 72 dpi a point is a pixel, so this gives the em in 26.6 units that makes the cell `size`
    // high: size 16 with upem 1000 and a 1200-unit cell gives 16 * 64 * 1000 / 1200 = 853.
    const std::int64_t em26 =
        static_cast<std::int64_t>(size) * 64 * face_->units_per_EM / CellUnits();
    if (em26 <= 0 || FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(em26), 72, 72) != 0) {
        currentSize_ = 0;
        return false;
    }
    currentSize_ = size;
    return true;
}

Glyph FontFace::Rasterise(std::uint32_t glyph, std::int32_t size, GlyphLook look) {
    if (size <= 0 || !SetSize(size)) return {};
    // Outlines only: embedded bitmaps cannot be emboldened or slanted, and hinting would
    // move stems off the fixed pitch.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // The strength is in 26.6 units: at least one pixel, otherwise size/24 pixels, so size 48
    // gives 128, which is two pixels.
    if (look.bold) FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(64, size * 64 / 24));
    if (look.italic) {
        FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
        // The shear is applied before rendering, so bitmap_left and bitmap_top already include the
        // slant.
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr) return {};

    Glyph out;
    out.left = slot->bitmap_left;
    // bitmap_top counts rows above the baseline; subtracting it from the ascent gives rows from
    // the cell top, for example ascent 14 and bitmap_top 12 give top 2.
    out.top = AscentFor(size) - slot->bitmap_top;
    out.width = static_cast<std::int32_t>(bitmap.width);
    out.rows = static_cast<std::int32_t>(bitmap.rows);
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.rows);
    for (std::int32_t row = 0; row < out.rows; ++row) {
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // A negative pitch stores the bottom row first, so rows are read in reverse to keep
        // coverage top row first. Only `width` bytes are copied per row, which drops the pitch
        // padding.
        if (bitmap.pitch < 0)
            source =
                bitmap.buffer + static_cast<std::ptrdiff_t>(out.rows - 1 - row) * -bitmap.pitch;
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * out.width, source,
                    static_cast<std::size_t>(out.width));
    }
    return out;
}

CellLines FontFace::LinesFor(std::int32_t size) const {
    const std::int32_t cell = CellUnits();
    const std::int32_t baseline = AscentFor(size);
    CellLines lines;
    // Thickness is size/20 rows, at least 1: size 40 gives 2.
    lines.thickness = std::max(1, size / 20);
    // FreeType's underline_position is negative below the baseline, so negating it gives the
    // distance down, at least one row.
    const std::int32_t below = std::max(1, ScaleRounded(-face_->underline_position, size, cell));
    // The clamp keeps the whole line inside the cell, with its top between 0 and size - thickness.
    lines.underlineTop =
        std::clamp(baseline + below - lines.thickness / 2, 0, size - lines.thickness);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // Uses the OS/2 strike-out height when it is positive; otherwise it uses three tenths of the
    // em above the baseline.
    const std::int64_t strikeUnits = os2 != nullptr && os2->yStrikeoutPosition > 0
                                         ? os2->yStrikeoutPosition
                                         : face_->units_per_EM * 3 / 10;
    lines.strikeOutTop =
        std::clamp(baseline - ScaleRounded(strikeUnits, size, cell), 0, size - lines.thickness);
    return lines;
}

}  // namespace surface::text
