// make_sample_game <output-folder> <path-to-Lumetto>: writes a playable sample game.
#include <cstdio>

#include "tools/sample_game/SampleGame.h"

int main(int argc, char** argv) {
    // A wrong argument count exits with 2.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample_game <output-folder> <path-to-Lumetto>\n");
        return 2;
    }
    const std::string problem = sample_game::writeSampleGame(argv[1], argv[2]);
    // Any failure message from writing the game means exit status 1. Success prints nothing and
    // returns 0.
    if (!problem.empty()) {
        std::fprintf(stderr, "make_sample_game: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
