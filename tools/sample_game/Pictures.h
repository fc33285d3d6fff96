#pragma once

#include <string>
#include <vector>

#include "tools/sample_game/Canvas.h"

namespace sample_game {

// One picture of the sample game: its file name in img/ and its pixels.
struct Picture {
    std::string fileName;
    Canvas canvas;
};

// The pictures that the pages use, painted in code. The file name's extension says how the
// file is written (.bmp, .jpg or .png). The overlay pictures meant for the colour key have
// a magenta background, so their top-left pixel is magenta.
std::vector<Picture> samplePictures();

// The colour of the keyed pictures' background.
inline constexpr Rgb kMagenta{255, 0, 255};

}  // namespace sample_game
