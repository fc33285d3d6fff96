// Plays any bytes as page 100 of a small project: the page runs through clicks, timer ticks
// and mouse moves until it has nothing left to do or a fixed number of events has passed.
#include <cstdint>
#include <string>

#include "player/interpreter/PageInterpreter.h"
#include "surface/WindowCanvas.h"
#include "tests/support/GameFolder.h"
#include "tests/support/QuietHost.h"

namespace {

// The project folder, made once per process: a 32 x 24 game with 3 variables and one picture.
struct Project : test_support::GameFolder {
    Project() {
        writeProject({"game", 32, 24, 1, 3});
        std::string bmp("BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\2\0\0\0\2\0\0\0\1\0\x18\0", 30);
        bmp.append(24, '\0');
        bmp.append("\xFF\0\0\xFF\0\0\0\0\0\xFF\0\xFF\0\xFF\0\0", 16);
        write("img/a.bmp", bmp);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Project folder;
    folder.write("dat/1.dat", "100\r\n" + std::string(reinterpret_cast<const char*>(data), size));
    test_support::QuietHost host;
    surface::MemoryCanvas canvas(32, 24);
    player::PageInterpreter interpreter(host, folder.path());
    interpreter.startUp();
    interpreter.attachWindow(&canvas, {});
    for (int event = 0; event < 16; ++event) {
        if (host.timerRunning(player::kTypingTimer)) {
            interpreter.timer(player::kTypingTimer);
        } else if (host.timerRunning(player::kPauseTimer)) {
            interpreter.timer(player::kPauseTimer);
        } else {
            const int x = (event * 7) % 40 - 4;
            const int y = (event * 5) % 30 - 3;
            interpreter.mouseMove(x, y);
            interpreter.click(x, y);
        }
    }
    return 0;
}
