#pragma once

#include <cstdint>

namespace player {

// One visited page in the page history, as kept in memory and in save files (12 bytes).
struct HistoryEntry {
    std::int32_t page = 0;
    std::int32_t reserved1 = 0;  // always 0
    std::int32_t reserved2 = 0;  // always 0

    bool operator==(const HistoryEntry&) const = default;
};

static_assert(sizeof(HistoryEntry) == 12);

}  // namespace player
