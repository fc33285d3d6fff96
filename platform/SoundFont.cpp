/*
 * Chooses the SoundFont for MIDI. The folder's own .sf2 and .sf3 files come first, sorted by
 * lower-cased file name. Only when it has none are the fixed system paths tried, in their listed
 * order. File system errors are reported through error codes and count as no file.
 */
#include "platform/SoundFont.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// Lower-cases each byte with std::tolower; the unsigned char cast keeps bytes above 127 from
// reaching it as negative values.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The extension test ignores case: "Piano.SF2" matches, "piano.sf2.bak" does not.
bool isSoundFontName(const std::filesystem::path& file) {
    const std::string extension = lowered(file.extension().string());
    return extension == ".sf2" || extension == ".sf3";
}

// The error_code overload returns false instead of throwing when the path cannot be examined.
bool isUsableFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::vector<std::filesystem::path> soundFontsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> fonts;
    std::error_code error;
    // A folder that is missing or unreadable sets error, so the loop never runs and the list is
    // empty; an error while advancing ends it with what was found.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (isSoundFontName(it->path()) && isUsableFile(it->path())) fonts.push_back(it->path());
    }
    // Sorting makes the choice independent of directory order: "a.sf3" comes before "B.sf2".
    std::sort(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
        return lowered(a.filename().string()) < lowered(b.filename().string());
    });
    return fonts;
}

}  // namespace

std::span<const std::filesystem::path> systemSoundFonts() {
    static const std::filesystem::path fonts[] = {
        "/usr/share/sounds/sf2/default-GM.sf2",        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",          "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
    };
    return fonts;
}

std::filesystem::path findSoundFont(const std::filesystem::path& folder,
                                    std::span<const std::filesystem::path> systemFonts) {
    const std::vector<std::filesystem::path> own = soundFontsIn(folder);
    // A font in the folder wins even when a system font exists.
    if (!own.empty()) return own.front();
    for (const std::filesystem::path& font : systemFonts) {
        if (isUsableFile(font)) return font;
    }
    return {};
}

}  // namespace platform
