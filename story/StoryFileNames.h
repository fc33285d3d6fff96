#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace story {

// Folders of a project, relative to the project folder.
inline constexpr std::string_view kPictureFolder = "img";
inline constexpr std::string_view kMusicFolder = "mid";
inline constexpr std::string_view kSoundFolder = "wav";
inline constexpr std::string_view kPageFolder = "dat";

// The path to open for a file name that a story file carries (CP932 bytes), inside
// `folder` of the project (e.g. "img"; empty for the project folder itself). Trailing
// blanks of the name are ignored. The name converted to UTF-8 is returned when that file
// exists; otherwise the raw bytes when that file exists; otherwise the file (not folder) of
// `folder` whose name differs only in the case of ASCII letters, the first in the listing
// order (sorted ignoring case) when several do; otherwise the UTF-8 form (or the raw bytes
// when the name has no UTF-8 form), so that a caller creating the file gets a UTF-8 name. A name
// that is not a plain file name (empty, "." or "..", or holding "/" or a one-byte "\") gives an
// empty path, which opens nothing: story files never reach outside their folder.
std::filesystem::path storyFilePath(const std::filesystem::path& projectFolder,
                                    std::string_view folder, std::string_view cp932Name);

// The listing order of names in a folder: sorted ignoring the case of ASCII letters, names
// equal but for case by their bytes, so that the order is total.
bool listedBefore(std::string_view a, std::string_view b);

// A name listed from a folder, in the form a story file carries.
struct ListedName {
    bool ok = false;
    std::string cp932;    // the name as CP932 bytes when ok
    std::string refusal;  // when not ok: a message (UTF-8) saying why the name cannot be used
};

// Converts a file name listed from a folder (UTF-8 on this file system) to CP932. A name
// with no CP932 form is refused with a message naming the character; a name that is not
// UTF-8 but valid CP932 (raw bytes on disk) is taken as it is.
ListedName listedNameToCp932(const std::filesystem::path& fileName);

}  // namespace story
