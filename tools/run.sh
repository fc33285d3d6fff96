#!/usr/bin/env bash
# The run command: set-up, build, write the sample game into ./sample-game (fresh each
# time) and open the editor on it; "実行" in the editor plays it. Run from anywhere:
# bash tools/run.sh   (bash tools/play.sh plays the sample game without the editor)
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target make_sample_game Lumetto Corvane

rm -rf sample-game
build/tools/sample_game/make_sample_game sample-game build/bin/Lumetto
# The project file is named after its folder: sample-game/sample-game.qsf.
exec build/bin/Corvane "$PWD/sample-game/sample-game.qsf"
