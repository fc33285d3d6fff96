// Any bytes as a save file, read into the game of a project with three variables and then
// loaded by the interpreter, which restarts the saved page. The reader must stay bounded,
// what it read must survive a write and a second read, and the loaded game must keep the
// project's variable count and a history that is never empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include <unistd.h>

#include "player/interpreter/PageInterpreter.h"
#include "player/interpreter/PlayerHost.h"
#include "player/save/SaveFileFormat.h"

namespace {

// A window that does nothing: no timers, music or sounds, messages dropped.
class QuietHost final : public player::PlayerHost {
public:
    void startTimer(int, int) override {}
    void stopTimer(int) override {}
    void showTitleScreen() override {}
    void dropPendingInput() override {}
    void blockFor(int) override {}
    void showMessage(const std::string&) override {}
    void closeWindow() override {}
    void playMusic(const std::filesystem::path&) override {}
    void stopMusic() override {}
    void playSound(const std::filesystem::path&) override {}
};

// A small project: three variables, page 100 changing and testing variable 0. (No text:
// the font library keeps lifetime allocations that the leak checker would report.)
std::filesystem::path makeProject() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz_save_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "dat");
    std::ofstream(folder / "game.qsf", std::ios::binary)
        << "game\r\nW=64\r\nH=48\r\nTC=0\r\nmaxC=2\r\nnP=3\r\n";
    std::ofstream(folder / "dat" / "1.dat", std::ios::binary)
        << "100\r\nParam,0,1,0,1,1\r\nSepa,0,1,0,5,1,101,0\r\nNext,-1,0\r\n";
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("fuzz_save_file_" + std::to_string(::getpid())),
                                    ignored);
    });
    return folder;
}

player::PageInterpreter& game() {
    static QuietHost host;
    static std::unique_ptr<player::PageInterpreter> interpreter = [] {
        auto made = std::make_unique<player::PageInterpreter>(host, makeProject());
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
