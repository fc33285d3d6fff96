// Text boxes: the fixed-pitch layout, the restore and fill of the box, and each character
// drawn with its one-pixel black shadow.
#include "surface/text/TextPainter.h"

#include <algorithm>

#include "surface/text/TextPainterGlyphs.h"
#include "surface/text/TextPainterPixels.h"

namespace surface {

namespace {

constexpr std::int32_t kMinimumSize = 10;
constexpr std::uint32_t kNoFillFrom = 0x0FFFFFFFu;
constexpr ColorRef kShadowColour = 0;

// Weight is size x 10, and from 600 up a face reads as bold.
bool IsBoldAt(std::int32_t size) { return static_cast<std::int64_t>(size) * 10 >= 600; }

std::int64_t LineTop(const TextBoxParams& box, std::int64_t line) {
    return box.y + line * (static_cast<std::int64_t>(box.size) + box.size / 4);
}

bool LineFits(const TextBoxParams& box, std::int64_t line) {
    return (line + 1) * box.size < box.height;
}

std::int64_t CharacterOffset(const TextBoxParams& box, std::int64_t byte) {
    return byte * (box.size / 2);
}

// Copies the box from the page slot to the screen slot. The box is first cut to the screen
// slot in 64 bits, so that a box from a story file, however far out, reaches the copy as a
// rectangle of ordinary size.
void RestoreFromPage(Surface& pictures, int screenSlot, int pageSlot, const TextBoxParams& box) {
    const Slot& screen = pictures.slot(screenSlot);
    const std::int64_t left = std::max<std::int64_t>(box.x, 0);
    const std::int64_t top = std::max<std::int64_t>(box.y, 0);
    const std::int64_t right =
        std::min<std::int64_t>(static_cast<std::int64_t>(box.x) + box.width, screen.width);
    const std::int64_t bottom =
        std::min<std::int64_t>(static_cast<std::int64_t>(box.y) + box.height, screen.height);
    if (left >= right || top >= bottom) return;
    const auto x = static_cast<int>(left);
    const auto y = static_cast<int>(top);
    pictures.CopySlot(screenSlot, x, y, static_cast<int>(right - left),
                      static_cast<int>(bottom - top), pageSlot, x, y, SRCCOPY);
}

}  // namespace

struct TextPainter::Impl {
    text::GlyphSource glyphs;

    // Restores the box from the page slot when keep is 0, then fills it when a fill is set.
    void PrepareBox(Surface& pictures, int screenSlot, int pageSlot, const TextBoxParams& box) {
        if (box.keep == 0) RestoreFromPage(pictures, screenSlot, pageSlot, box);
        if (box.background < kNoFillFrom)
            text::FillRectangle(pictures.slot(screenSlot), box.x, box.y, box.width, box.height,
                                box.background);
    }

    // Draws the character's shadow at (+1, +1) in black, then the character in its colour.
    void DrawCharacter(Slot& target, const TextBoxParams& box, std::int64_t left, std::int64_t top,
                       const std::uint8_t* bytes, int length) {
        const text::FontStyle style = text::StyleForKind(box.fontKind);
        const bool tableKind = text::IsTableKind(box.fontKind);
        const std::int32_t glyphSize = tableKind ? box.size : text::kDefaultFontSize;
        const text::Glyph& glyph =
            glyphs.GlyphFor(style, glyphSize, tableKind && IsBoldAt(box.size), bytes, length);
        std::optional<text::CellLines> lines;
        if (style.underline || style.strikeOut) lines = glyphs.LinesFor(style, box.size);
        const std::int64_t cellWidth = static_cast<std::int64_t>(length) * (box.size / 2);
        const auto drawAt = [&](std::int64_t x, std::int64_t y, ColorRef colour) {
            text::BlendGlyph(target, glyph, x, y, colour);
            if (!lines) return;
            if (style.underline)
                text::FillRectangle(target, x, y + lines->underlineTop, cellWidth, lines->thickness,
                                    colour);
            if (style.strikeOut)
                text::FillRectangle(target, x, y + lines->strikeOutTop, cellWidth, lines->thickness,
                                    colour);
        };
        drawAt(left + 1, top + 1, kShadowColour);
        drawAt(left, top, box.textColour);
    }

    // Draws the line's characters by the layout rules: one half size per byte, ended by the
    // screen width, cut at the box width.
    void DrawLine(Slot& target, const TextBoxParams& box, std::int64_t lineIndex,
                  std::string_view line) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
        const std::int64_t top = LineTop(box, lineIndex);
        std::size_t byte = 0;
        while (byte < line.size()) {
            const std::int64_t offset = CharacterOffset(box, static_cast<std::int64_t>(byte));
            if (offset >= box.screenWidth) break;
            const int length = IsLeadByte(bytes[byte]) && byte + 1 < line.size() ? 2 : 1;
            if (offset < box.width)
                DrawCharacter(target, box, box.x + offset, top, bytes + byte, length);
            byte += static_cast<std::size_t>(length);
        }
    }
};

TextPainter::TextPainter() : impl_(std::make_unique<Impl>()) {}

TextPainter::~TextPainter() = default;

void TextPainter::DrawTextBox(Surface& pictures, int screenSlot, int pageSlot,
                              const TextBoxParams& box, const std::vector<std::string>& lines,
                              int count) {
    if (box.size < kMinimumSize || !pictures.validSlot(screenSlot)) return;
    impl_->PrepareBox(pictures, screenSlot, pageSlot, box);
    Slot& target = pictures.slot(screenSlot);
    const auto shown =
        std::min<std::int64_t>(std::max(count, 0), static_cast<std::int64_t>(lines.size()));
    for (std::int64_t line = 0; line < shown && LineFits(box, line); ++line)
        impl_->DrawLine(target, box, line, lines[static_cast<std::size_t>(line)]);
}

void TextPainter::DrawTextStep(Surface& pictures, int screenSlot, int pageSlot,
                               const TextBoxParams& box, std::string_view line, int lineIndex,
                               int offset, int length) {
    if (box.size < kMinimumSize || !pictures.validSlot(screenSlot)) return;
    if (lineIndex == 0 && offset == 0) impl_->PrepareBox(pictures, screenSlot, pageSlot, box);
    if (lineIndex < 0 || !LineFits(box, lineIndex)) return;
    if (offset < 0 || static_cast<std::size_t>(offset) >= line.size()) return;
    const std::int64_t position = CharacterOffset(box, offset);
    if (position >= box.screenWidth || position >= box.width) return;
    // Never past the end of the line, whatever length the caller counted.
    const int available =
        static_cast<int>(std::min<std::size_t>(line.size() - static_cast<std::size_t>(offset), 2));
    const int bytes = std::clamp(length, 1, available);
    const auto* start = reinterpret_cast<const std::uint8_t*>(line.data()) + offset;
    impl_->DrawCharacter(pictures.slot(screenSlot), box, box.x + position, LineTop(box, lineIndex),
                         start, bytes);
}

void TextPainter::ClearGlyphCache() { impl_->glyphs.ClearCache(); }

}  // namespace surface
