#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

// Writes real picture files for the image browser's tests and benchmark. The colour of
// pixel (x, y), y from the top, is given as 0xRRGGBB.
using PixelColour = std::function<std::uint32_t(int x, int y)>;

void WriteBmpPicture(const std::filesystem::path& path, int width, int height,
                     const PixelColour& colour);
void WritePngPicture(const std::filesystem::path& path, int width, int height,
                     const PixelColour& colour);
void WriteJpegPicture(const std::filesystem::path& path, int width, int height,
                      const PixelColour& colour);
