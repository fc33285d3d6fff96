/*
 * Turns a story text block into painter calls. boxOf copies the block's position, size, font, fill
 * and packed text colour into TextBoxParams. drawAtOnce and drawStep pass those parameters, with
 * the screen and page slots, to the TextPainter. highlight draws straight on the window canvas
 * rather than into a slot.
 */
#include "player/interpreter/TextPresenter.h"

#include "player/interpreter/PlayerSlots.h"

#include <algorithm>
#include <string>
#include <vector>

namespace player {
namespace {

// Colours are packed as 0x00BBGGRR, so 0x00FFFF is full red plus full green.
constexpr surface::ColorRef kBlack = 0x000000;
constexpr surface::ColorRef kYellow = 0x00FFFF;

// Each component is masked to its low byte before shifting, e.g. red 300 becomes 44.
surface::ColorRef colourOf(const story::TextBox& box) {
    return static_cast<surface::ColorRef>((box.red & 0xFF) | (box.green & 0xFF) << 8 |
                                          (box.blue & 0xFF) << 16);
}

// The rectangle grown by `by` pixels on every side, in 64 bits until it is clamped, so that
// a box at the edge of the 32-bit range cannot overflow.
surface::Rect grown(const story::TextBox& box, int by) {
    // Results are limited to half the 32-bit range on each side.
    auto clampInt = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
    };
    // Width and height grow by twice `by` because the corner moves out by `by`: a 100x50 box at
    // (10, 10) grown by 2 becomes 104x54 at (8, 8).
    return {clampInt(std::int64_t{box.x} - by), clampInt(std::int64_t{box.y} - by),
            clampInt(std::int64_t{box.w} + 2 * by), clampInt(std::int64_t{box.h} + 2 * by)};
}

}  // namespace

surface::TextBoxParams TextPresenter::boxOf(const story::TextBlock& block,
                                            std::int32_t screenWidth) {
    const story::TextBox& from = block.box;
    surface::TextBoxParams box;
    box.x = from.x;
    box.y = from.y;
    box.width = from.w;
    box.height = from.h;
    box.size = from.size;
    box.textColour = colourOf(from);
    box.background = static_cast<std::uint32_t>(from.fill);
    box.fontKind = from.font;
    box.keep = from.keep;
    box.screenWidth = screenWidth;
    return box;
}

// A negative count shows no lines; a count above kMaxTextLines shows only kMaxTextLines.
int TextPresenter::shownLines(const story::TextBlock& block) {
    return std::clamp(block.box.count, 0, story::kMaxTextLines);
}

void TextPresenter::drawAtOnce(surface::Surface& pictures, const story::TextBlock& block,
                               std::int32_t screenWidth) {
    const int count = shownLines(block);
    const std::vector<std::string> lines(block.lines.begin(), block.lines.begin() + count);
    painter_.DrawTextBox(pictures, kScreenSlot, kPageSlot, boxOf(block, screenWidth), lines, count);
}

void TextPresenter::drawStep(surface::Surface& pictures, const story::TextBlock& block,
                             std::int32_t screenWidth, std::string_view line, int lineIndex,
                             int offset, int length) {
    painter_.DrawTextStep(pictures, kScreenSlot, kPageSlot, boxOf(block, screenWidth), line,
                          lineIndex, offset, length);
}

// The outer rectangle contains the inner one, so presenting the outer rectangle also presents the
// black frame.
void TextPresenter::highlight(surface::WindowCanvas& canvas, const story::TextBlock& block) {
    const surface::Rect inner = grown(block.box, 1);
    const surface::Rect outer = grown(block.box, 2);
    canvas.frameRect(inner, kBlack);
    canvas.frameRect(outer, kYellow);
    canvas.present(outer);
}

}  // namespace player
