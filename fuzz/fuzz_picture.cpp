// Any bytes as a picture file: Surface::Load, then the result composited onto a window-sized
// slot with the picture's own key and an alpha taken from the input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "surface/Surface.h"

namespace {

// In memory-backed /dev/shm where there is one: rewriting a disk file a million times costs
// more than the decoding.
const std::string& InputPath() {
    static const std::string path = [] {
        const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm")
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        return (folder / ("fuzz_picture_" + std::to_string(::getpid()))).string();
    }();
    return path;
}

bool WriteInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static surface::Surface bank = [] {
        surface::Surface made;
        made.Init(nullptr, 2);
        made.Create(0, 640, 480, 0x00336699);
        return made;
    }();
    if (!WriteInput(data, size)) return 0;
    const bool loaded = bank.Load(1, InputPath().c_str());
    std::remove(InputPath().c_str());
    if (loaded) {
        const surface::Slot& picture = bank.slot(1);
        const int alpha =
            size > 0 ? data[size - 1] * 2 - 256 : -1;  // negative copies, 0..254 blends
        const int x = size > 1 ? static_cast<std::int8_t>(data[size - 2]) * 4 : 0;
        bank.Composite(0, x, -x / 2, picture.width, picture.height, 1, 0, 0,
                       surface::KeyFromPicture, alpha);
    }
    return 0;
}
