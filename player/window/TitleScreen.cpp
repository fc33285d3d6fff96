#include "player/window/TitleScreen.h"

#include <iterator>
#include <string_view>

namespace lumetto {
namespace {

// The mark as the desktop's default sans-serif face draws it at 12 pixels, white on black,
// in coverage levels 0 to F. Kept as pixels: drawing it with a font would set up the whole
// font machinery of the toolkit before the first screen, which the player never needs.
// One row of the picture per line.
// clang-format off
constexpr const char* kMark[] = {
    "0000000000000000000000000000000000",
    "0000000000000000000000000006A00000",
    "0D30000000000000000000000006A00000",
    "0D30000000000000000000000006A00000",
    "9FED607DEA107A0009901AED7006A009B0",
    "0D3005D21AA02E100E30C802D406A0AA00",
    "0D300B7002F10C604D03E0006906BB9000",
    "0D300C5000F206B09805FDDDDA06EE2000",
    "0D300B7002F101F2E203E0000006A6D200",
    "0C5005D21AA000BBC000C8102306A07D10",
    "05DE607DEA10005F70001AEEC406A007D1",
};
// clang-format on

int coverage(char level) { return level <= '9' ? level - '0' : level - 'A' + 10; }

}  // namespace

void drawTitleScreen(QImage& screen) {
    screen.fill(Qt::black);
    const int left = screen.width() - 50;
    const int top = screen.height() - 20;
    for (int row = 0; row < int(std::size(kMark)); ++row) {
        const int y = top + row;
        if (y < 0 || y >= screen.height()) continue;
        const std::string_view levels = kMark[row];
        for (int column = 0; column < int(levels.size()); ++column) {
            const int x = left + column;
            const int grey = coverage(levels[std::size_t(column)]) * 17;
            if (grey == 0 || x < 0 || x >= screen.width()) continue;
            screen.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
}

}  // namespace lumetto
