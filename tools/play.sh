#!/usr/bin/env bash
# Plays the sample game directly: set-up, build, write the sample game into ./sample-game
# (fresh each time) and start its player there. Run from anywhere: bash tools/play.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target make_sample_game Lumetto

rm -rf sample-game
build/tools/sample_game/make_sample_game sample-game build/bin/Lumetto
# The game is named after its folder, so the player's copy is sample-game/sample-game.
cd sample-game && exec ./sample-game
