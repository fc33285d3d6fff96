// Any bytes as a save file, read into the game of a project with three variables and then
// loaded by the interpreter, which restarts the saved page. The reader must stay bounded,
// what it read must survive a write and a second read, and the loaded game must keep the
// project's variable count and a history that is never empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "player/interpreter/PageInterpreter.h"
#include "player/save/SaveFileFormat.h"
#include "tests/support/GameFolder.h"
#include "tests/support/QuietHost.h"

namespace {

// A small project: three variables, page 100 changing and testing variable 0. (No text:
// the font library keeps lifetime allocations that the leak checker would report.)
struct Project : test_support::GameFolder {
    Project() {
        writeProject({"game", 64, 48, 2, 3});
        writePage(100, {"Param,0,1,0,1,1", "Sepa,0,1,0,5,1,101,0", "Next,-1,0"});
    }
};

player::PageInterpreter& game() {
    static const Project project;
    static test_support::QuietHost host;
    static std::unique_ptr<player::PageInterpreter> interpreter = [] {
        auto made = std::make_unique<player::PageInterpreter>(host, project.path());
        made->startUp();
        made->attachWindow(nullptr, {});
        return made;
    }();
    return *interpreter;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    player::PageInterpreter& interpreter = game();
    player::SaveGame loaded = interpreter.snapshot();
    player::decodeSaveGame(std::string_view(reinterpret_cast<const char*>(data), size), loaded);
    if (loaded.history.empty() || loaded.variables.size() != 3) std::abort();

    const std::string stored = player::addCarriageReturns(player::encodeSaveGame(loaded));
    player::SaveGame reread;
    reread.variables.assign(3, -1);
    if (player::decodeSaveGame(stored, reread) != player::SaveDecodeStatus::Complete ||
        !(reread == loaded)) {
        std::abort();
    }

    interpreter.loadGame(loaded);
    if (interpreter.history().empty() || interpreter.variables().size() != 3) std::abort();
    return 0;
}
