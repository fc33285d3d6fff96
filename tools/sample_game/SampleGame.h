#pragma once

#include <filesystem>
#include <string>

namespace sample_game {

// Writes the sample game into `folder` (created when missing): the project file named
// after the folder, the page files, the pictures, the music and sounds, and a copy of the
// player at `player` named after the game, executable. Returns an empty string on success,
// else what went wrong.
std::string writeSampleGame(const std::filesystem::path& folder,
                            const std::filesystem::path& player);

}  // namespace sample_game
