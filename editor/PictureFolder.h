#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace editor {

// The pictures of a project's img folder, as the image browser lists them: files (not
// folders) whose names have at least 5 bytes and whose first bytes say BMP ("BM"), PNG
// (0x89 0x50) or JPEG (0xFF 0xD8), sorted case-insensitively. Names as the file system gives
// them. A missing or unreadable folder lists nothing.
std::vector<std::string> listPictures(const std::filesystem::path& folder);

}  // namespace editor
