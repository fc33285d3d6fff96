#include "bench/player/BenchGame.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/support/PictureWriters.h"

namespace lumetto::bench {

BenchGame::BenchGame(QSize size) { writeProject({"bench", size.width(), size.height(), 2, 1}); }

void BenchGame::writePicture(const std::string& name, QSize size) const {
    const int width = size.width();
    const int height = size.height();
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int wave = int(127 + 120 * std::sin(x * 0.05) * std::cos(y * 0.07));
            rgb.push_back(static_cast<std::uint8_t>((x * 7 + y) & 0xFF));
            rgb.push_back(static_cast<std::uint8_t>(wave));
            rgb.push_back(static_cast<std::uint8_t>((x ^ y) & 0xFF));
        }
    }
    if (name.ends_with(".png")) {
        std::uint8_t* corner = rgb.data() + static_cast<std::size_t>(height - 1) * width * 3;
        corner[0] = 0;
        corner[1] = 255;
        corner[2] = 0;
    }
    surface::pictures::WriteRgb(picture(name), width, height, rgb);
}

}  // namespace lumetto::bench
