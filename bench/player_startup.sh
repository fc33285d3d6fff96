#!/usr/bin/env bash
# The player against an empty Qt window of the game's size (bench/empty_window), started
# alternately on an X server of their own (Xvfb), N times each:
#   - exec to first paint: the player's title screen, the empty window's black;
#   - peak resident memory (VmHWM) once the first page of the sample game is shown, without
#     its music and with it (the empty window gets the same click and the same wait);
#   - the player's handling of that click (its "click" trace line), and in the first run the
#     processor time each program uses while it waits on that page.
# Reports the medians and their ratios to the empty window's. The audio goes to SDL's dummy
# driver unless SDL_AUDIODRIVER says otherwise: it opens and mixes like a real device, on
# machines without one too.
#
#   bash bench/player_startup.sh [build folder] [runs]
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-11}
# Long enough for the first page's pictures, its text and the music's synthesizer.
settle_seconds=1.5
idle_seconds=10
source "$(dirname "$0")/private_x_server.sh"

# The sample game twice: as it is (its first page starts the music) and without its music
# (no Mid lines, no MIDI files; its sound effects stay).
"$build/tools/sample_game/make_sample_game" "$work/music" "$build/bin/Lumetto" >/dev/null
"$build/tools/sample_game/make_sample_game" "$work/quiet" "$build/bin/Lumetto" >/dev/null
sed -i '/^Mid,/d' "$work/quiet/dat/1.dat"
rm -f "$work/quiet/mid/"*

declare -A start_ms cpu_ms peak_kb click_ms idle_percent
# Processor time of a process so far, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# One run of one program: its exec-to-first-paint time and its peak memory after a click in
# its window and the settling time.
measure() {
    local name=$1 folder=$2 program=$3 run=$4
    local trace="$work/$name.trace$run" runtime="$work/runtime.$name$run"
    mkdir -p "$runtime" && chmod 700 "$runtime"
    local started=${EPOCHREALTIME/./}
    (cd "$folder" && exec env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
        SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" LUMETTO_TRACE=1 LUMETTO_MESSAGES_TO_STDERR=1 \
        "$program" 2>"$trace") &
    local pid=$!
    for _ in $(seq 400); do grep -qs "first paint" "$trace" && break; sleep 0.01; done
    local painted
    painted=$(awk '/first paint/ {print $3; exit}' "$trace")
    if [[ -z "$painted" ]]; then
        echo "$name run $run: no first paint" >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    DISPLAY="$display" xdotool mousemove 420 340 click 1
    sleep "$settle_seconds"
    local peak
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    if [[ $run == 1 ]]; then
        local before
        before=$(ticks "$pid")
        sleep "$idle_seconds"
        idle_percent[$name]=$(awk -v t="$(($(ticks "$pid") - before))" -v hz="$(getconf CLK_TCK)" \
            -v s="$idle_seconds" 'BEGIN {printf "%.2f", 100 * t / hz / s}')
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    start_ms[$name]+="$(((painted - started) / 1000)) "
    cpu_ms[$name]+="$(awk '/first paint/ {print $5; exit}' "$trace") "
    peak_kb[$name]+="$peak "
    click_ms[$name]+="$(awk '/^click/ {print $2; exit}' "$trace") "
}

for run in $(seq "$runs"); do
    measure empty "$work" "$build/bench/empty_window" "$run"
    measure quiet "$work/quiet" "$work/quiet/quiet" "$run"
    measure music "$work/music" "$work/music/music" "$run"
done

median() { printf '%s\n' $1 | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

empty_start=$(median "${start_ms[empty]}")
empty_peak=$(median "${peak_kb[empty]}")
for name in empty quiet music; do
    echo "$name: exec -> first paint (ms): ${start_ms[$name]}"
    echo "$name: processor time until then (ms): ${cpu_ms[$name]}"
    echo "$name: peak resident (kB):       ${peak_kb[$name]}"
    [[ $name != empty ]] && echo "$name: click to the first page (ms): ${click_ms[$name]}"
    echo "$name: processor use waiting on the first page: ${idle_percent[$name]} %"
done
quiet_start=$(median "${start_ms[quiet]}")
empty_cpu=$(median "${cpu_ms[empty]}")
quiet_cpu=$(median "${cpu_ms[quiet]}")
quiet_peak=$(median "${peak_kb[quiet]}")
music_peak=$(median "${peak_kb[music]}")
echo "median exec -> first paint: empty window $empty_start ms, player $quiet_start ms," \
    "ratio $(ratio "$quiet_start" "$empty_start") (goal <= 1.5)"
echo "median processor time until then: empty window $empty_cpu ms, player $quiet_cpu ms," \
    "ratio $(ratio "$quiet_cpu" "$empty_cpu")"
echo "median peak resident: empty window $((empty_peak / 1024)) MB," \
    "player without music $((quiet_peak / 1024)) MB, ratio $(ratio "$quiet_peak" "$empty_peak") (goal <= 1.2);" \
    "with music $((music_peak / 1024)) MB, ratio $(ratio "$music_peak" "$empty_peak") (goal <= 1.4)"
echo "median click to the first page: without music $(median "${click_ms[quiet]}") ms," \
    "with music $(median "${click_ms[music]}") ms; processor use waiting there:" \
    "empty window ${idle_percent[empty]} %, without music ${idle_percent[quiet]} %," \
    "with music ${idle_percent[music]} %"
