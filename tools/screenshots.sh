#!/usr/bin/env bash
# Makes the README's pictures in docs/ from the real programs on a private Xvfb screen: the
# editor on the sample game (main window, palette, image browser and page map), the page map
# alone, and a page of the game in its player. Needs Xvfb, xdotool and ImageMagick's import,
# and a build (bash tools/test.sh or tools/run.sh builds one). Run from anywhere:
# bash tools/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --build build --target make_sample_game Lumetto Corvane >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -screen 0 1280x800x24 -displayfd 3 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

build/tools/sample_game/make_sample_game "$work/sample-game" build/bin/Lumetto >/dev/null
mkdir -p docs

build/bin/Corvane "$work/sample-game/sample-game.qsf" >/dev/null 2>&1 &
pids+=($!)
map=$(xdotool search --sync --onlyvisible --name '^ページ$' | head -n1)
sleep 2
# Page 101 (the second label of the first column) opened for editing by a double-click, so
# the preview shows its picture and text box and the palette its script.
xdotool mousemove --window "$map" 40 77 click --repeat 2 --delay 80 1
sleep 2
import -window root -crop 1040x660+0+0 docs/editor.png
import -window "$map" docs/page-map.png

(cd "$work/sample-game" && exec ./sample-game) >/dev/null 2>&1 &
pids+=($!)
game=$(xdotool search --sync --onlyvisible --class '^sample-game$' | head -n1)
sleep 1
# The player's title screen, then page 100 (the title), then 101 typing its three lines.
for _ in 1 2; do
    xdotool mousemove --window "$game" 320 240 click 1
    sleep 2
done
sleep 4
import -window "$game" docs/game.png
echo "docs/editor.png docs/page-map.png docs/game.png written"
