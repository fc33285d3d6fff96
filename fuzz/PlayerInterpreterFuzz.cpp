// Plays any bytes as page 100 of a small project: the page runs through clicks, timer ticks
// and mouse moves until it has nothing left to do or a fixed number of events has passed.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "player/interpreter/PageInterpreter.h"
#include "surface/WindowCanvas.h"

namespace {

// A host whose only state is the set of running timers; every other request is dropped, so the
// interpreter's sounds, messages and window actions go nowhere.
class QuietHost : public player::PlayerHost {
public:
    // The interval is ignored: the event loop below only asks whether a timer id is running and
    // ticks it itself.
    void startTimer(int id, int) override { timers[id] = true; }
    void stopTimer(int id) override { timers.erase(id); }
    void showTitleScreen() override {}
    void dropPendingInput() override {}
    void blockFor(int) override {}
    void showMessage(const std::string&) override {}
    void closeWindow() override {}
    void playMusic(const std::filesystem::path&) override {}
    void stopMusic() override {}
    void playSound(const std::filesystem::path&) override {}

    std::map<int, bool> timers;
};

// A project folder made once per process: a 32 x 24 game with 3 variables and one picture.
const std::filesystem::path& projectFolder() {
    // Built on the first call only, so every input reuses one folder; only dat/1.dat changes
    // between runs.
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "interpreterfuzzXXXXXX").string();
        // mkdtemp fills in the six X's of the pattern in place, giving each process a folder of
        // its own.
        const std::filesystem::path made = mkdtemp(pattern.data());
        for (const char* sub : {"img", "mid", "wav", "dat"}) {
            std::filesystem::create_directory(made / sub);
        }
        // The width and height here match the 32 x 24 MemoryCanvas made for each input.
        std::ofstream(made / "game.qsf", std::ios::binary)
            << "game\r\nW=32\r\nH=24\r\nTC=0\r\nmaxC=1\r\nnP=3\r\n";
        // The length argument keeps the embedded zero bytes, which would otherwise end the
        // literal.
        std::string bmp("BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\2\0\0\0\2\0\0\0\1\0\x18\0", 30);
        bmp.append(24, '\0');
        bmp.append("\xFF\0\0\xFF\0\0\0\0\0\xFF\0\xFF\0\xFF\0\0", 16);
        std::ofstream(made / "img" / "a.bmp", std::ios::binary) << bmp;
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = projectFolder();
    {
        // trunc stops a short input from keeping the tail of a longer earlier one, and closing the
        // block flushes the file before the interpreter reads it.
        std::ofstream page(folder / "dat" / "1.dat", std::ios::binary | std::ios::trunc);
        page << "100\r\n";
        page.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A fresh host, canvas and interpreter for each input, so no state but the folder carries
    // over.
    QuietHost host;
    surface::MemoryCanvas canvas(32, 24);
    player::PageInterpreter interpreter(host, folder);
    interpreter.startUp();
    interpreter.attachWindow(&canvas, {});
    for (int event = 0; event < 16; ++event) {
        // A running typing timer is ticked before a pause timer, and the mouse is used only when
        // neither runs.
        if (host.timers.count(player::kTypingTimer)) {
            interpreter.timer(player::kTypingTimer);
        } else if (host.timers.count(player::kPauseTimer)) {
            interpreter.timer(player::kPauseTimer);
        } else {
            // Over the 16 events x runs from -4 to 33 and y from -3 to 22, so some points fall
            // left of, above or right of the canvas; event 5 gives (31, 22), its bottom-right
            // pixel.
            const int x = (event * 7) % 40 - 4;
            const int y = (event * 5) % 30 - 3;
            interpreter.mouseMove(x, y);
            interpreter.click(x, y);
        }
    }
    return 0;
}
