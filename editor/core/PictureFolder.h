#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace editor {

// One picture listed from the picture folder.
struct ListedPicture {
    std::filesystem::path path;  // the file as listed, to open it
    std::string shownName;       // the name as the file system gives it (UTF-8 here)
    bool usable = false;         // whether the name has a CP932 form
    std::string cp932;           // that form, which goes into story files
    std::string refusal;         // when not usable: why (UTF-8)
};

// Whether the file's first bytes are those of a BMP ("BM"), PNG (0x89 0x50) or JPEG
// (0xFF 0xD8) picture, whatever its name. Only regular files are opened: a pipe or a device
// named like a picture would block or never end.
bool HasPictureSignature(const std::filesystem::path& file);

// Lists the pictures of a folder: regular files (links followed) whose names have at least
// five bytes (in their CP932 form when they have one) and whose content is a picture, sorted
// case-insensitively. A name with no CP932 form is listed and marked unusable. A folder that
// cannot be read lists nothing.
std::vector<ListedPicture> ScanPictureFolder(const std::filesystem::path& folder);

}  // namespace editor
