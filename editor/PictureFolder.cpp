/*
 * Lists the picture files of a folder by their content, not their extension. Each entry that is
 * not a folder and has a name of at least five bytes is opened, and its first two bytes are
 * compared with the BMP, PNG and JPEG signatures. The names are then sorted with a comparison that
 * ignores case.
 */
#include "editor/PictureFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace editor {
namespace {

// A file that can't be opened or has fewer than two bytes fails the read and is not listed.
bool startsLikePicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char start[2] = {0, 0};
    if (!in.read(reinterpret_cast<char*>(start), 2)) return false;
    return (start[0] == 'B' && start[1] == 'M') || (start[0] == 0x89 && start[1] == 0x50) ||
           (start[0] == 0xFF && start[1] == 0xD8);
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    // Bytes are passed to tolower as unsigned char, so bytes above 127 stay valid, and "Abc" sorts
    // before "abd".
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

}  // namespace

std::vector<std::string> listPictures(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms never throw. An error on opening or advancing ends the loop and keeps
    // the names found so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // A failing is_directory sets error, which ends the scan at the loop's check.
        if (entry->is_directory(error) || name.size() < 5) continue;
        if (startsLikePicture(entry->path())) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

}  // namespace editor
