/*
 * Checks the save data layout that encodeSaveGame writes and decodeSaveGame reads. The layout is a
 * little-endian page number, a 260-byte music path field, a history count followed by 12-byte
 * entries, and one 260-byte slot per variable whose first four bytes hold the value.
 * addCarriageReturns gives the stored form, and decodeSaveGame reads that form back to the same
 * values. Decoding writes into an existing game and fills only the fields the data holds whole.
 * That is why the tests start from previousGame and compare field by field.
 */
#include "player/save/SaveFileFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace player {
namespace {

// Reads the four bytes at offset as a little-endian signed 32-bit value, building the bits from
// the highest byte down.
std::int32_t int32At(const std::string& data, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(data[offset + i]);
    return static_cast<std::int32_t>(bits);
}

// Inverse of int32At: the value's four bytes, lowest first.
std::string int32Bytes(std::int32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> shift));
    return bytes;
}

SaveGame gameWith(std::int32_t page, std::string music, std::vector<std::int32_t> pages,
                  std::vector<std::int32_t> variables) {
    SaveGame game;
    game.currentPage = page;
    game.musicPath = std::move(music);
    for (std::int32_t p : pages) game.history.push_back({p, 0, 0});
    game.variables = std::move(variables);
    return game;
}

// What a game holds before a file is read into it; every field differs from the saved one.
SaveGame previousGame() { return gameWith(777, " ", {100, 101}, {-5, -6, -7}); }

SaveGame savedGame() { return gameWith(123, "mid/theme.mid", {100, 110, 123, 120}, {1, 2, 3}); }

std::vector<std::int32_t> pagesOf(const SaveGame& game) {
    std::vector<std::int32_t> pages;
    for (const HistoryEntry& entry : game.history) pages.push_back(entry.page);
    return pages;
}

// Size is a 268-byte header (page, music field, count), plus 12 bytes per history entry, plus 260
// per variable. For example, 4 entries and 3 variables give 268 + 48 + 780 = 1096.
TEST(SaveFileFormat, DataSizeIsHeaderPlusHistoryPlusVariables) {
    struct Case {
        int historyEntries;
        int variables;
        std::size_t bytes;
    };
    const Case cases[] = {{4, 3, 1096}, {1, 1, 540}, {1, 0, 280}, {10, 20, 268 + 120 + 5200}};
    for (const Case& c : cases) {
        SaveGame game;
        game.history.assign(c.historyEntries, HistoryEntry{100, 0, 0});
        game.variables.assign(c.variables, 0);
        EXPECT_EQ(encodeSaveGame(game).size(), c.bytes)
            << c.historyEntries << " entries, " << c.variables << " variables";
    }
}

// Offsets for two entries: the count at 264, the entries at 268 and 280, and the second entry's
// reserved2 at 280 + 8. The first variable sits at 268 + 24 = 292 with 256 zero bytes after it, so
// the second is at 292 + 260 = 552.
TEST(SaveFileFormat, FieldsLieAtTheirOffsetsWithZeroPadding) {
    SaveGame game = gameWith(250, "mid/a.mid", {100, 250}, {-2, 65536});
    game.history[1].reserved2 = 9;
    const std::string data = encodeSaveGame(game);

    EXPECT_EQ(int32At(data, 0), 250);
    EXPECT_EQ(data.substr(4, 9), "mid/a.mid");
    EXPECT_EQ(data.substr(13, 251), std::string(251, '\0'));
    EXPECT_EQ(int32At(data, 264), 2);
    EXPECT_EQ(int32At(data, 268), 100);
    EXPECT_EQ(int32At(data, 280), 250);
    EXPECT_EQ(int32At(data, 288), 9);
    EXPECT_EQ(int32At(data, 292), -2);
    EXPECT_EQ(data.substr(296, 256), std::string(256, '\0'));
    EXPECT_EQ(int32At(data, 552), 65536);
}

// The 260-byte field keeps its last byte for the terminator, so only 259 bytes of a longer path
// are written and read back.
TEST(SaveFileFormat, OverlongMusicPathKeepsItsFirst259Bytes) {
    SaveGame game = gameWith(100, std::string(300, 'm'), {100}, {});
    const std::string data = encodeSaveGame(game);
    EXPECT_EQ(data.substr(4, 259), std::string(259, 'm'));
    EXPECT_EQ(data[263], '\0');

    SaveGame loaded = previousGame();
    loaded.variables.clear();
    EXPECT_EQ(decodeSaveGame(data, loaded), SaveDecodeStatus::Complete);
    EXPECT_EQ(loaded.musicPath, std::string(259, 'm'));
}

// Reading never takes more than 259 bytes of the field, even when all 260 are non-zero.
TEST(SaveFileFormat, MusicFieldWithoutTerminatorIsCutAtItsCapacity) {
    std::string data = encodeSaveGame(savedGame());
    data.replace(4, 260, std::string(260, 'x'));
    SaveGame loaded = previousGame();
    decodeSaveGame(data, loaded);
    EXPECT_EQ(loaded.musicPath, std::string(259, 'x'));
}

// Stored bytes: each data 0x0A gets a 0x0D before it; nothing else changes, and reading
// gives the data back, including bytes that look like line ends or end-of-file marks.
TEST(SaveFileFormat, LineFeedsAreStoredWithACarriageReturnAndReadBack) {
    // The values are chosen so that their bytes include 0x0A, 0x0D, both pairs in either order,
    // 0x1A and all-ones. The size check proves exactly one byte is added per line feed.
    const std::int32_t values[] = {10, 13, 0x0A0D, 0x0D0A, 0x0A0A0A0A, 0x1A, -1, INT_MIN, 0};
    for (std::int32_t value : values) {
        const SaveGame game = gameWith(value, "mid/\r\n\x1a.mid", {value}, {value, 10, value});
        const std::string data = encodeSaveGame(game);
        const std::string stored = addCarriageReturns(data);
        const auto lineFeeds = std::count(data.begin(), data.end(), '\n');
        EXPECT_EQ(stored.size(), data.size() + lineFeeds) << value;

        SaveGame loaded = previousGame();
        EXPECT_EQ(decodeSaveGame(stored, loaded), SaveDecodeStatus::Complete) << value;
        EXPECT_EQ(loaded.currentPage, value);
        EXPECT_EQ(loaded.musicPath, "mid/\r\n\x1a.mid");
        EXPECT_EQ(pagesOf(loaded), std::vector<std::int32_t>{value});
        EXPECT_EQ(loaded.variables, (std::vector<std::int32_t>{value, 10, value}));
    }
}

// With one entry, the variable's slot starts at 280, and its first byte 0x0A is stored as 0x0D
// 0x0A. That makes 268 + 12 + 260 + 1 = 541 bytes.
TEST(SaveFileFormat, VariableHoldingTenIsStoredWithAnExtraCarriageReturn) {
    const SaveGame game = gameWith(100, " ", {100}, {10});
    const std::string stored = addCarriageReturns(encodeSaveGame(game));
    ASSERT_EQ(stored.size(), 268u + 12 + 260 + 1);
    EXPECT_EQ(stored.substr(280, 5), std::string("\x0D\x0A\0\0\0", 5));
}

// A file cut after `length` data bytes: each field comes from the file only if it is whole.
TEST(SaveFileFormat, ShortFileKeepsTheFieldsItLacks) {
    struct Case {
        std::size_t length;
        bool page;
        bool music;
        bool history;
        int variablesRead;
    };
    // The page needs bytes 0-3, the music field 4-263, and the history its count plus all four
    // entries (through 316). Each variable needs only the four value bytes of its slot, so 320
    // reads one and 316 + 260 + 4 = 580 reads two. Anything shorter than the whole data reports
    // Partial.
    const Case cases[] = {
        {0, false, false, false, 0},  {3, false, false, false, 0}, {4, true, false, false, 0},
        {200, true, false, false, 0}, {264, true, true, false, 0}, {267, true, true, false, 0},
        {268, true, true, false, 0},  {300, true, true, false, 0}, {316, true, true, true, 0},
        {319, true, true, true, 0},   {320, true, true, true, 1},  {580, true, true, true, 2},
        {1095, true, true, true, 3},  {1096, true, true, true, 3},
    };
    const SaveGame saved = savedGame();
    const std::string data = encodeSaveGame(saved);
    for (const Case& c : cases) {
        SaveGame loaded = previousGame();
        const SaveDecodeStatus status = decodeSaveGame(data.substr(0, c.length), loaded);
        const SaveGame before = previousGame();
        EXPECT_EQ(status,
                  c.length == data.size() ? SaveDecodeStatus::Complete : SaveDecodeStatus::Partial)
            << c.length;
        EXPECT_EQ(loaded.currentPage, c.page ? saved.currentPage : before.currentPage) << c.length;
        EXPECT_EQ(loaded.musicPath, c.music ? saved.musicPath : before.musicPath) << c.length;
        EXPECT_EQ(pagesOf(loaded), c.history ? pagesOf(saved) : pagesOf(before)) << c.length;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(loaded.variables[i],
                      i < c.variablesRead ? saved.variables[i] : before.variables[i])
                << c.length << " variable " << i;
        }
    }
}

// A history count the file cannot hold is never allocated: the history and the variables
// after it keep their values, whatever the count claims.
TEST(SaveFileFormat, ImpossibleHistoryCountKeepsHistoryAndVariables) {
    // Negative counts, counts larger than the remaining bytes can hold (70 entries need 840 of the
    // 828 bytes after the header), and huge counts all give Partial. The page and music are still
    // read, but neither the history nor the variables change.
    const std::int32_t counts[] = {-1, INT_MIN, INT_MAX, 1 + (1096 - 268) / 12, 200000000};
    for (std::int32_t count : counts) {
        std::string data = encodeSaveGame(savedGame());
        data.replace(264, 4, int32Bytes(count));
        SaveGame loaded = previousGame();
        EXPECT_EQ(decodeSaveGame(data, loaded), SaveDecodeStatus::Partial) << count;
        EXPECT_EQ(loaded.currentPage, 123);
        EXPECT_EQ(loaded.musicPath, "mid/theme.mid");
        EXPECT_EQ(pagesOf(loaded), pagesOf(previousGame())) << count;
        EXPECT_EQ(loaded.variables, previousGame().variables) << count;
    }
}

// A count of zero keeps the old history rather than emptying it, yet the variables after it are
// still read and the result is Complete.
TEST(SaveFileFormat, EmptyHistoryKeepsTheOldOneAndReadsTheVariables) {
    const SaveGame saved = gameWith(130, " ", {}, {4, 5, 6});
    SaveGame loaded = previousGame();
    EXPECT_EQ(decodeSaveGame(encodeSaveGame(saved), loaded), SaveDecodeStatus::Complete);
    EXPECT_EQ(pagesOf(loaded), pagesOf(previousGame()));
    EXPECT_EQ(loaded.variables, saved.variables);
}

// A save of another project: the variables that fit are read, the rest keep their values.
TEST(SaveFileFormat, SaveOfAnotherProjectLoadsWhatFits) {
    struct Case {
        std::vector<std::int32_t> savedVariables;
        std::vector<std::int32_t> expected;
    };
    // The loaded game's variable count decides how many are read. Extra saved values are skipped,
    // and missing ones keep the old value, here -7 for the third.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, {1, 2, 3}},
        {{1, 2}, {1, 2, -7}},
        {{}, {-5, -6, -7}},
    };
    for (const Case& c : cases) {
        SaveGame loaded = previousGame();
        decodeSaveGame(encodeSaveGame(gameWith(105, " ", {100, 105}, c.savedVariables)), loaded);
        EXPECT_EQ(loaded.variables, c.expected);
        EXPECT_EQ(pagesOf(loaded), (std::vector<std::int32_t>{100, 105}));
    }
}

}  // namespace
}  // namespace player
