#pragma once

#include <cstdint>

namespace story {

// The box of a Text or Select command: where its text goes and how it looks. The command
// lines, the loaded blocks and the programs that write pages all keep it whole.
struct TextBox {
    std::int32_t count = 0;  // lines shown
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
    std::int32_t size = 0;  // character height in pixels
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::int32_t fill = 0;  // background COLORREF, or -1 for none
    std::int32_t font = 0;  // a FontKind value
    std::int32_t keep = 0;

    bool operator==(const TextBox&) const = default;
};

}  // namespace story
