#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// One temporary project folder for the whole fuzzing run (set TMPDIR to a memory file
// system for speed), removed at exit.
class FuzzFolder {
public:
    FuzzFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "story-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
        std::filesystem::create_directory(path_ / "dat");
    }
    ~FuzzFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }

    const std::filesystem::path& path() const { return path_; }

    void write(const std::filesystem::path& relative, const uint8_t* data, size_t size) const {
        std::ofstream out(path_ / relative, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::filesystem::path path_;
};
