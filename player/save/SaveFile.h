#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/save/SaveGame.h"
#include "story/Messages.h"

// Save files in the project folder: writing and reading one, the name of a new one and
// the list that the slot dialog shows. Messages go to the sink as UTF-8 text.
namespace player {

// Writes the game to `path` (data with 0x0A stored as 0x0D 0x0A) through a temporary file
// in the same folder that is renamed over the old one, so a failed write never damages the
// save that was there. Returns false after reporting ".savが作れません".
[[nodiscard]] bool writeSaveFile(const std::filesystem::path& path, const SaveGame& game,
                                 const story::MessageSink& messages);

enum class SaveLoadStatus {
    Loaded,        // every field came from the file
    LoadedPartly,  // the file ended early or held an impossible history count; what it
                   // lacked kept its value
    NotFound,      // ".savが見つかりません" was reported; the game is unchanged
};

// Reads the save file at `path` into `game` (see decodeSaveGame for what a damaged file or
// a save of another project gives). The file is read as it streams: nothing is allocated
// beyond what the file itself holds.
SaveLoadStatus readSaveFile(const std::filesystem::path& path, SaveGame& game,
                            const story::MessageSink& messages);

// The path of a new save ("新規作成") in `folder`: "<name><nnn>.sav" with the first number
// from 000 up whose file does not exist yet, so a new save never replaces an old one.
// `cp932ProjectName` is the project name as the project file carries it.
std::filesystem::path newSaveFilePath(const std::filesystem::path& folder,
                                      std::string_view cp932ProjectName);

// The names of the save files ("*.sav", any case) in `folder`, sorted case-insensitively.
std::vector<std::filesystem::path> listSaveFiles(const std::filesystem::path& folder);

// The save files of `folder` as the slot dialog lists them (UTF-8): each name read as story
// file names are (DESIGN "Text encoding"), so a name stored as CP932 bytes shows as its
// text; a name with no CP932 form shows as it is.
std::vector<std::string> saveFileEntries(const std::filesystem::path& folder);

// The file in `folder` that an entry of the slot dialog names, found as story files are
// (the UTF-8 name, else the CP932 bytes, else another letter case). Nothing, after
// reporting why, for a name with no CP932 form. An empty entry gives an empty path.
std::optional<std::filesystem::path> saveFilePath(const std::filesystem::path& folder,
                                                  const std::string& entry,
                                                  const story::MessageSink& messages);

}  // namespace player
