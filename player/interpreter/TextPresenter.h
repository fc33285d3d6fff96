#pragma once

#include <cstdint>
#include <string_view>

#include "story/PageScript.h"
#include "surface/Surface.h"
#include "surface/WindowCanvas.h"
#include "surface/text/TextPainter.h"

namespace player {

// Draws the text and choice boxes of a page into the screen slot (restoring from the page
// slot), character by character or at once, and frames a choice on the window.
class TextPresenter {
public:
    // The box parameters of a block for a screen `screenWidth` pixels wide.
    static surface::TextBoxParams boxOf(const story::TextBlock& block, std::int32_t screenWidth);
    // The lines a block shows: its count, limited to 0..64.
    static int shownLines(const story::TextBlock& block);

    // Draws every line of the block at once into slot 0.
    void drawAtOnce(surface::Surface& pictures, const story::TextBlock& block,
                    std::int32_t screenWidth);
    // Draws the character of `line` at `offset` (`length` bytes, 0 for an empty line).
    void drawStep(surface::Surface& pictures, const story::TextBlock& block,
                  std::int32_t screenWidth, std::string_view line, int lineIndex, int offset,
                  int length);
    // Frames the block's box on the canvas: black 1 pixel outside it, yellow 2 pixels
    // outside (right and bottom edges exclusive), and presents the frames.
    static void highlight(surface::WindowCanvas& canvas, const story::TextBlock& block);

private:
    surface::TextPainter painter_;
};

}  // namespace player
