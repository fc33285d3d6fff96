#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "surface/Surface.h"

namespace surface {

// The nine faces a text or choice command can name; another value draws with the default
// font, plain Gothic 12 pixels high whatever the box's size (the layout keeps the size).
enum FontKind : std::int32_t {
    MinchoFont = 0,
    GothicFont = 1,
    ItalicMinchoFont = 2,
    ItalicGothicFont = 3,
    UnderlineMinchoFont = 4,
    UnderlineGothicFont = 5,
    StrikeOutMinchoFont = 6,
    StrikeOutGothicFont = 7,
    SymbolFont = 8,
};

// One text box: where it is, how its characters look, and the screen it is drawn on.
struct TextBoxParams {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t size = 0;  // character height in pixels, also the layout unit
    ColorRef textColour = 0;
    std::uint32_t background = 0xFFFFFFFFu;  // fill colour; 0x0FFFFFFF or more: no fill
    std::int32_t fontKind = MinchoFont;
    std::int32_t keep = 0;           // 0: restore the box from the page slot first
    std::int32_t screenWidth = 640;  // no character at or beyond this offset from the box's left
};

// Draws Shift_JIS text into a slot of a Surface with the fixed-pitch layout of text boxes:
// a one-pixel black shadow under every character, an optional fill and no wrapping.
// Keeps the fonts and a glyph cache between calls.
class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws every line that fits into the screen slot, restoring the box from the page
    // slot first when keep is 0.
    void DrawTextBox(Surface& pictures, int screenSlot, int pageSlot, const TextBoxParams& box,
                     const std::vector<std::string>& lines, int count);
    // Draws the one character of the line at byte position `offset` (length 1 or 2); the
    // first character of a box (line 0, offset 0) restores and fills the box first.
    void DrawTextStep(Surface& pictures, int screenSlot, int pageSlot, const TextBoxParams& box,
                      std::string_view line, int lineIndex, int offset, int length);

    // Forgets every rasterised glyph (the fonts stay open); the next characters are
    // rasterised afresh.
    void ClearGlyphCache();

    // Whether a byte starts a two-byte Shift_JIS character.
    static bool IsLeadByte(std::uint8_t byte) {
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace surface
