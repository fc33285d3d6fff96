// Any bytes as a save file, read into the game of a project with three variables. The
// reader must stay bounded, and what it read must survive a write and a second read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/SaveFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    player::SaveGame game;
    game.musicPath = " ";
    game.history = {{100, 0, 0}};
    game.variables = {0, 0, 0};
    player::decodeSaveGame(std::string_view(reinterpret_cast<const char*>(data), size), game);
    if (game.history.empty() || game.variables.size() != 3) std::abort();

    const std::string stored = player::addCarriageReturns(player::encodeSaveGame(game));
    player::SaveGame reread;
    reread.variables.assign(3, -1);
    if (player::decodeSaveGame(stored, reread) != player::SaveDecodeStatus::Complete ||
        !(reread == game)) {
        std::abort();
    }
    return 0;
}
