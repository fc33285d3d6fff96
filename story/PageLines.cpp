/*
 * Reads page files in pieces as fgets in text mode with a 256-byte buffer would. PageLineReader
 * pulls bytes through a 16 KiB block with one byte of pushback, folds CR LF into LF and ends each
 * piece at a line feed or at 255 bytes, optionally collecting the raw bytes so that readFilePieces
 * can rebuild the file exactly. lineContent prepares a piece for parsing; readWholeFile loads a
 * file whole.
 */
#include "story/PageLines.h"

#include "story/LineScanner.h"

#include <system_error>
#include <utility>

namespace story {
namespace {

// fgets with a 256-byte buffer returns at most 255 bytes.
constexpr std::size_t kPieceBytes = 255;
constexpr std::size_t kReadBlock = 16384;

}  // namespace

PageLineReader::PageLineReader(const std::filesystem::path& file) {
    std::error_code error;
    // A directory is never opened, so isOpen reports false for it.
    if (!std::filesystem::is_directory(file, error)) {
        file_ = std::fopen(file.c_str(), "rb");
    }
    if (file_ != nullptr) {
        buffer_.resize(kReadBlock);
    }
}

PageLineReader::~PageLineReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

int PageLineReader::nextByte() {
    if (pushedBack_ >= 0) {
        const int byte = pushedBack_;
        pushedBack_ = -1;
        return byte;
    }
    if (position_ == filled_) {
        filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        position_ = 0;
        if (filled_ == 0) {
            return -1;
        }
    }
    return static_cast<unsigned char>(buffer_[position_++]);
}

bool PageLineReader::next(std::string& piece, std::string* bytes) {
    piece.clear();
    if (bytes != nullptr) {
        bytes->clear();
    }
    if (file_ == nullptr) {
        return false;
    }
    // A 300-byte line comes back as 255 bytes, then the other 45 with its line feed.
    while (piece.size() < kPieceBytes) {
        int c = nextByte();
        if (c < 0) {
            break;
        }
        if (bytes != nullptr) {
            bytes->push_back(static_cast<char>(c));
        }
        // Text mode: CR LF is one line feed; a lone CR stays.
        if (c == '\r') {
            // CR LF counts as one byte of the piece while bytes keeps both; any other following
            // byte is held back for the next call.
            const int following = nextByte();
            if (following == '\n') {
                c = '\n';
                if (bytes != nullptr) {
                    bytes->push_back('\n');
                }
            } else {
                pushedBack_ = following;
            }
        }
        piece.push_back(static_cast<char>(c));
        if (c == '\n') {
            break;
        }
    }
    return !piece.empty();
}

std::string lineContent(std::string_view piece) {
    if (!piece.empty() && piece.back() == '\n') {
        piece.remove_suffix(1);
    }
    return std::string(untilNul(piece));
}

// A 254-byte line with its LF also fills 255 bytes but ends in '\n', so it is not cut.
bool FilePiece::cut() const { return read.size() == kPieceBytes && read.back() != '\n'; }

bool readFilePieces(const std::filesystem::path& file, std::vector<FilePiece>& pieces) {
    pieces.clear();
    PageLineReader reader(file);
    if (!reader.isOpen()) {
        return false;
    }
    FilePiece piece;
    while (reader.next(piece.read, &piece.bytes)) {
        // next clears both strings first, so the moved-from piece starts each round empty.
        pieces.push_back(std::move(piece));
    }
    return !reader.failed();
}

bool readWholeFile(const std::filesystem::path& file, std::string& bytes) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return false;
    }
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) {
        return false;
    }
    bytes.clear();
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        bytes.append(buffer, count);
    }
    const bool ok = std::ferror(stream) == 0;
    std::fclose(stream);
    return ok;
}

}  // namespace story
