#pragma once

#include <filesystem>

#include "tools/sample_game/Canvas.h"

namespace sample_game {

// Writes the canvas as a picture file whose kind follows the extension: ".bmp" through the
// picture surface's BMP writer, ".jpg" with libjpeg (quality 92), ".png" with libpng.
// Returns whether the file was written.
bool writePicture(const Canvas& canvas, const std::filesystem::path& path);

}  // namespace sample_game
