#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

#include "player/save/SaveGame.h"

// The save file's bytes. The data are little-endian records (current page, a 260-byte
// music path, the history count and entries, one 260-byte record per variable); they are
// stored with every 0x0A byte written as 0x0D 0x0A, and that pair reads back as 0x0A.
namespace player {

inline constexpr std::size_t kMusicPathBytes = 260;
inline constexpr std::size_t kHistoryEntryBytes = 12;
inline constexpr std::size_t kVariableNameBytes = 256;
inline constexpr std::size_t kVariableRecordBytes = 4 + kVariableNameBytes;
inline constexpr std::size_t kSaveHeaderBytes = 4 + kMusicPathBytes + 4;

// The data bytes of a save file before the line-end translation: 268 + 12 n + 260 V bytes.
// A music path longer than its field keeps its first 259 bytes; name fields are zero.
std::string encodeSaveGame(const SaveGame& game);

// The bytes as stored: every 0x0A becomes 0x0D 0x0A, every other byte stays.
std::string addCarriageReturns(std::string_view data);

enum class SaveDecodeStatus {
    Complete,  // every field of the game was read from the file
    Partial,   // the file ended early or held an impossible history count
};

// Reads stored save-file bytes (line ends translated back while reading) into `game`. Each
// field replaces the game's only when the file holds it whole; what the file lacks keeps
// its value. A history count that is negative or larger than the rest of the file can hold
// is not allocated: the history and the variables then keep their values. A count of 0 also
// keeps the history, which is never empty. Only game.variables.size() variables are read;
// bytes after them are ignored. `storedSize` is the number of bytes the buffer holds.
SaveDecodeStatus decodeSaveGame(std::streambuf& stored, std::uint64_t storedSize, SaveGame& game);

// The same for bytes in memory.
SaveDecodeStatus decodeSaveGame(std::string_view stored, SaveGame& game);

}  // namespace player
