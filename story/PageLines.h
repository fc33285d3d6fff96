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
    // The next piece as read, line feed included when it fitted; false at the end. `bytes`,
    // when given, receives the file's own bytes of the piece (CR LF kept).
    bool next(std::string& piece, std::string* bytes = nullptr);
    // Whether reading stopped at an error rather than at the end of the file.
    bool failed() const { return file_ != nullptr && std::ferror(file_) != 0; }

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

// One piece of a page file as the readers take it, with the file's bytes for it.
struct FilePiece {
    std::string read;   // as PageLineReader gives it
    std::string bytes;  // the pieces' bytes joined again give the file byte for byte

    // Whether the line went on past the readers' buffer: whatever follows the piece is read
    // as a piece of its own, with no line end between them.
    bool cut() const;
};

// Splits a page file into the pieces its readers see, so that a writer finds the blocks
// the readers find; false when the file cannot be read.
bool readFilePieces(const std::filesystem::path& file, std::vector<FilePiece>& pieces);

// Reads the whole file; false when it cannot be read.
bool readWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace story
