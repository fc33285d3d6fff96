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
    void operator()(std::FILE* file) const { std::fclose(file); }
};

unsigned char FoldCase(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Case-insensitive order of the names, then their bytes so that the order is total.
bool ListedBefore(const ListedPicture& a, const ListedPicture& b) {
    const std::string& x = a.shownName;
    const std::string& y = b.shownName;
    const std::size_t common = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char l = FoldCase(static_cast<unsigned char>(x[i]));
        const unsigned char r = FoldCase(static_cast<unsigned char>(y[i]));
        if (l != r) return l < r;
    }
    if (x.size() != y.size()) return x.size() < y.size();
    return x < y;
}

}  // namespace

bool HasPictureSignature(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return false;
    const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
    if (!stream) return false;
    unsigned char head[14] = {};
    const std::size_t got = std::fread(head, 1, sizeof head, stream.get());
    if (got < 2) return false;
    return (head[0] == 'B' && head[1] == 'M') || (head[0] == 0x89 && head[1] == 0x50) ||
           (head[0] == 0xFF && head[1] == 0xD8);
}

std::vector<ListedPicture> ScanPictureFolder(const fs::path& folder) {
    std::vector<ListedPicture> pictures;
    std::error_code error;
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
        const std::size_t length = name.ok ? name.cp932.size() : picture.shownName.size();
        if (length < kMinimumNameBytes) continue;
        if (!HasPictureSignature(path)) continue;
        pictures.push_back(std::move(picture));
    }
    std::sort(pictures.begin(), pictures.end(), ListedBefore);
    return pictures;
}

}  // namespace editor
