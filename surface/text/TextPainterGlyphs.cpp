// Characters to glyphs: face choice, Shift_JIS decoding, fallback and the cache.
#include "surface/text/TextPainterGlyphs.h"

namespace surface::text {

GlyphSource::GlyphSource() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

GlyphSource::~GlyphSource() {
    for (auto& face : faces_) face.reset();
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

// Each face is located and opened at most once; tried_ stops a failed attempt from being repeated.
// Japanese coverage is requested for every face except Symbol.
FontFace* GlyphSource::Face(FaceId face) {
    const auto index = static_cast<std::size_t>(face);
    if (!tried_[index]) {
        tried_[index] = true;
        if (const auto file = LocateFont(FaceName(face), face != FaceId::Symbol))
            faces_[index] = FontFace::Open(library_, *file);
    }
    return faces_[index].get();
}

const Glyph& GlyphSource::GlyphFor(const FontStyle& style, std::int32_t size, bool bold,
                                   const std::uint8_t* bytes, int length) {
    GlyphKey key;
    key.face = style.face;
    key.italic = style.italic;
    key.bold = bold;
    key.size = size;
    key.twoBytes = length == 2;
    key.character = static_cast<std::uint16_t>(length == 2 ? (bytes[0] << 8) | bytes[1] : bytes[0]);
    // Empty results are cached too, so a character with no glyph is not rasterised again at that
    // key.
    if (const Glyph* cached = cache_.Find(key)) return *cached;
    return cache_.Insert(key, Rasterise(style, size, bold, bytes, length));
}

Glyph GlyphSource::Rasterise(const FontStyle& style, std::int32_t size, bool bold,
                             const std::uint8_t* bytes, int length) {
    // Sizes outside 1 to kMaxGlyphSize give an empty glyph before any font is touched.
    if (size <= 0 || size > kMaxGlyphSize) return {};
    const char32_t codePoint = decoder_.Decode(bytes[0], length == 2 ? bytes[1] : 0, length);
    FontFace* face = Face(style.face);
    std::uint32_t glyph = 0;
    if (face != nullptr) {
        // Only one-byte characters in the Symbol face use the byte table; everything else is
        // looked up by decoded code point.
        glyph = style.face == FaceId::Symbol && length == 1 ? face->GlyphForSymbolByte(bytes[0])
                                                            : face->GlyphForCodePoint(codePoint);
    }
    // When the chosen face lacks a decodable character, Gothic is tried; a Gothic miss is final.
    if (glyph == 0 && style.face != FaceId::Gothic && codePoint != 0) {
        face = Face(FaceId::Gothic);
        if (face != nullptr) glyph = face->GlyphForCodePoint(codePoint);
    }
    if (face == nullptr || glyph == 0) return {};
    // Bold is synthesised only when the face is not already bold; italic is always synthesised
    // from the style.
    return face->Rasterise(glyph, size, GlyphLook{bold && !face->isBold(), style.italic});
}

std::optional<CellLines> GlyphSource::LinesFor(const FontStyle& style, std::int32_t size) {
    FontFace* face = Face(style.face);
    // When the style's face cannot be opened, Gothic's metrics place the lines instead.
    if (face == nullptr) face = Face(FaceId::Gothic);
    if (face == nullptr || size <= 0 || size > kMaxGlyphSize) return std::nullopt;
    return face->LinesFor(size);
}

}  // namespace surface::text
