#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace story {

// Reads a page file the way its readers always have: text mode (CR LF becomes LF) and each
// line into a 256-byte buffer, so a line of more than 254 bytes comes back in pieces of at
// most 255 bytes, the rest of it being the next line.
class PageLineReader {
public:
    explicit PageLineReader(const std::filesystem::path& file);
    ~PageLineReader();
    PageLineReader(const PageLineReader&) = delete;
    PageLineReader& operator=(const PageLineReader&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // The next piece as read, line feed included when it fitted; false at the end.
    bool next(std::string& piece);

private:
    // The next byte of the file, or -1 at the end.
    int nextByte();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    int pushedBack_ = -1;
};

// The content of a piece: without its line feed, cut at its first NUL.
std::string lineContent(std::string_view piece);

// A file split into whole lines, each with its own line end (if any), so that the lines
// joined again give the file byte for byte.
std::vector<std::string> splitKeepingLineEnds(std::string_view bytes);

// Reads the whole file; false when it cannot be read.
bool readWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace story
