/*
 * Converts a SaveGame to and from the bytes of a save file. Encoding builds the little-endian data
 * with encodeSaveGame, and addCarriageReturns then turns each 0x0A into 0x0D 0x0A for storage.
 * Decoding does the reverse in one pass. LineEndReader pulls stored bytes from a stream buffer,
 * folds each 0x0D 0x0A back to 0x0A and counts down the declared size. decodeSaveGame reads the
 * fields in file order and stops at the first one the file cannot supply whole. ViewBuffer lets
 * bytes already in memory go through the same reader.
 */
#include "player/save/SaveFileFormat.h"

#include <array>
#include <cstring>
#include <vector>

namespace player {
namespace {

// Lowest byte first: 0x01020304 appends 04 03 02 01, and a negative value goes out as its
// two's-complement bits.
void appendInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(bits >> shift));
}

// The inverse of appendInt32. The top byte is widened to unsigned before its shift so that bit 31
// lands in an unsigned value, and the final cast gives back the sign.
std::int32_t int32At(const unsigned char* bytes) {
    const std::uint32_t bits = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                               (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

// Reads stored bytes as the data they stand for: a 0x0D 0x0A pair is one 0x0A.
class LineEndReader {
public:
    LineEndReader(std::streambuf& stored, std::uint64_t storedSize)
        : stored_(stored), storedLeft_(storedSize) {}

    // Fills `out` with the next count data bytes; false when the file ends first.
    bool read(unsigned char* out, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const int next = nextByte();
            if (next < 0) return false;
            out[i] = static_cast<unsigned char>(next);
        }
        return true;
    }

    bool readInt32(std::int32_t& value) {
        unsigned char bytes[4];
        if (!read(bytes, sizeof bytes)) return false;
        value = int32At(bytes);
        return true;
    }

    // An upper bound of the data bytes still to come: each takes at least one stored byte.
    std::uint64_t dataBytesLeftAtMost() const { return storedLeft_; }

private:
    // Returns -1 once the declared size is used up or the buffer reaches end of file. After an
    // early end of file, storedLeft_ is zeroed so that later calls stop at once.
    int nextByte() {
        if (storedLeft_ == 0) return -1;
        const int byte = stored_.sbumpc();
        if (byte == std::streambuf::traits_type::eof()) {
            storedLeft_ = 0;
            return -1;
        }
        --storedLeft_;
        // The size check keeps the peek inside the declared bytes. sgetc looks without consuming,
        // so a lone 0x0D, or one that ends the file, stays a data byte of its own.
        if (byte == 0x0D && storedLeft_ > 0 && stored_.sgetc() == 0x0A) {
            stored_.sbumpc();
            --storedLeft_;
            return 0x0A;
        }
        return byte;
    }

    std::streambuf& stored_;
    std::uint64_t storedLeft_;
};

// A read-only view of bytes in memory as a stream buffer.
class ViewBuffer : public std::streambuf {
public:
    // The get area spans the view, so the bytes must outlive the buffer, as they do in the
    // in-memory decodeSaveGame.
    explicit ViewBuffer(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

// Stops at the first zero within the first 259 bytes, so byte 260, the terminator's place, is
// never taken into the path.
std::string musicPathFrom(const std::array<unsigned char, kMusicPathBytes>& field) {
    const char* text = reinterpret_cast<const char*>(field.data());
    return std::string(text, strnlen(text, kMusicPathBytes - 1));
}

bool readHistory(LineEndReader& in, std::int32_t count, SaveGame& game) {
    // Checked before allocating. With 100 stored bytes left, a count of 10 needs 120 data bytes
    // and is refused. The 64-bit product cannot overflow, since count is below 2^31.
    if (count < 0 ||
        static_cast<std::uint64_t>(count) * kHistoryEntryBytes > in.dataBytesLeftAtMost()) {
        return false;
    }
    // Entries fill a local vector, so game.history changes only once every entry has been read. A
    // count of 0 leaves it as it was.
    std::vector<HistoryEntry> history(static_cast<std::size_t>(count));
    for (HistoryEntry& entry : history) {
        if (!in.readInt32(entry.page) || !in.readInt32(entry.reserved1) ||
            !in.readInt32(entry.reserved2)) {
            return false;
        }
    }
    if (!history.empty()) game.history = std::move(history);
    return true;
}

bool readVariables(LineEndReader& in, SaveGame& game) {
    std::array<unsigned char, kVariableNameBytes> name;
    // Writes each value straight into game.variables. The number of variables read comes from the
    // game, not the file, and each 256-byte name is read and thrown away.
    for (std::int32_t& value : game.variables) {
        if (!in.readInt32(value)) return false;
        if (!in.read(name.data(), name.size())) return false;
    }
    return true;
}

}  // namespace

std::string encodeSaveGame(const SaveGame& game) {
    std::string data;
    // This is the exact final size: two history entries and three variables give 268 + 24 + 780 =
    // 1072 bytes.
    data.reserve(kSaveHeaderBytes + kHistoryEntryBytes * game.history.size() +
                 kVariableRecordBytes * game.variables.size());
    appendInt32(data, game.currentPage);
    // The path is cut at its first NUL or at 259 bytes, whichever comes first, so the padding
    // below always leaves at least one zero in the 260-byte field.
    const std::string_view music(game.musicPath.data(),
                                 strnlen(game.musicPath.c_str(), kMusicPathBytes - 1));
    data.append(music);
    data.append(kMusicPathBytes - music.size(), '\0');
    appendInt32(data, static_cast<std::int32_t>(game.history.size()));
    for (const HistoryEntry& entry : game.history) {
        appendInt32(data, entry.page);
        appendInt32(data, entry.reserved1);
        appendInt32(data, entry.reserved2);
    }
    for (std::int32_t value : game.variables) {
        appendInt32(data, value);
        data.append(kVariableNameBytes, '\0');
    }
    return data;
}

std::string addCarriageReturns(std::string_view data) {
    std::string stored;
    // Only a first guess of room, allowing one newline per 16 bytes; more newlines just make the
    // string grow.
    stored.reserve(data.size() + data.size() / 16);
    for (char byte : data) {
        if (byte == '\n') stored.push_back('\r');
        stored.push_back(byte);
    }
    return stored;
}

SaveDecodeStatus decodeSaveGame(std::streambuf& stored, std::uint64_t storedSize, SaveGame& game) {
    LineEndReader in(stored, storedSize);
    // Fields are read in file order and each is written to game as soon as it is whole, so a file
    // that ends inside the music path still changes currentPage.
    std::int32_t page = 0;
    if (!in.readInt32(page)) return SaveDecodeStatus::Partial;
    game.currentPage = page;

    std::array<unsigned char, kMusicPathBytes> music;
    if (!in.read(music.data(), music.size())) return SaveDecodeStatus::Partial;
    game.musicPath = musicPathFrom(music);

    std::int32_t count = 0;
    if (!in.readInt32(count) || !readHistory(in, count, game) || !readVariables(in, game)) {
        return SaveDecodeStatus::Partial;
    }
    return SaveDecodeStatus::Complete;
}

SaveDecodeStatus decodeSaveGame(std::string_view stored, SaveGame& game) {
    ViewBuffer buffer(stored);
    return decodeSaveGame(buffer, stored.size(), game);
}

}  // namespace player
