/*
 * Lists a folder's picture files for picking. ScanPictureFolder walks the folder and converts each
 * name to its CP932 form. It drops short names and files whose first bytes are not those of a BMP,
 * PNG or JPEG, then sorts the rest by story::listedBefore on the shown name.
 */
#include "editor/core/PictureFolder.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>

#include "story/StoryFileNames.h"

namespace editor {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMinimumNameBytes = 5;

struct FileCloser {
    // Deleter for the unique_ptr below, so the file is closed on every return.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool ListedBefore(const ListedPicture& a, const ListedPicture& b) {
    return story::listedBefore(a.shownName, b.shownName);
}

}  // namespace

bool HasPictureSignature(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return false;
    const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
    if (!stream) return false;
    unsigned char head[14] = {};
    const std::size_t got = std::fread(head, 1, sizeof head, stream.get());
    // Only the first two bytes are tested; a file shorter than that is not a picture.
    if (got < 2) return false;
    return (head[0] == 'B' && head[1] == 'M') || (head[0] == 0x89 && head[1] == 0x50) ||
           (head[0] == 0xFF && head[1] == 0xD8);
}

std::vector<ListedPicture> ScanPictureFolder(const fs::path& folder) {
    std::vector<ListedPicture> pictures;
    std::error_code error;
    // Errors go into error rather than throwing. A failed increment ends the walk, and what was
    // found so far is still sorted and returned.
    fs::directory_iterator it(folder, error);
    if (error) return pictures;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) break;
        const fs::path& path = it->path();
        ListedPicture picture;
        picture.path = path;
        picture.shownName = path.filename().string();
        const story::ListedName name = story::listedNameToCp932(path.filename());
        picture.usable = name.ok;
        picture.cp932 = name.cp932;
        picture.refusal = name.refusal;
        // Example: "a.png" is five bytes and is kept, "a.bm" is four and is not. This cheap test
        // runs before the file is opened.
        const std::size_t length = name.ok ? name.cp932.size() : picture.shownName.size();
        if (length < kMinimumNameBytes) continue;
        if (!HasPictureSignature(path)) continue;
        pictures.push_back(std::move(picture));
    }
    std::sort(pictures.begin(), pictures.end(), ListedBefore);
    return pictures;
}

}  // namespace editor
