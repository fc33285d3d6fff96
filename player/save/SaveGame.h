#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "player/save/HistoryEntry.h"
#include "story/Project.h"

namespace player {

// The longest music path kept: the save file's 260-byte field less its terminator.
inline constexpr std::size_t kMaxMusicPathBytes = 259;
// A music path whose first byte is this blank means "no music"; save files keep the byte.
inline constexpr char kNoMusicMark = ' ';

// The game state that a save file keeps. The interpreter hands one out to be written and
// takes one back after a read; a reader starts from the current state (the interpreter's
// snapshot) and overwrites the fields it finds, so fields a short file lacks keep their
// previous values.
struct SaveGame {
    std::int32_t currentPage = story::kFirstPage;
    std::string musicPath;  // CP932 bytes, at most 259; "mid/<file>", or first byte blank: no music
    std::vector<HistoryEntry> history;    // oldest first
    std::vector<std::int32_t> variables;  // one value per project variable, in index order

    bool operator==(const SaveGame&) const = default;
};

}  // namespace player
