#!/usr/bin/env bash
# Start-up time of the editor: from exec of Corvane to the first paint of its main window,
# on an X server of its own (Xvfb), as the median of several runs. Each run starts in an
# empty folder with a runtime folder of its own and is ended once it has painted.
#
#   bash bench/editor_startup.sh [path/to/Corvane] [runs]
set -euo pipefail

corvane=$(realpath "${1:-build/bin/Corvane}")
runs=${2:-11}
source "$(dirname "$0")/private_x_server.sh"

times=()
cpu=()
for run in $(seq "$runs"); do
    mkdir -p "$work/start$run" "$work/runtime$run"
    chmod 700 "$work/runtime$run"
    started=${EPOCHREALTIME/./}
    (cd "$work/start$run" &&
        exec env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime$run" \
            CORVANE_TRACE=1 CORVANE_MESSAGES_TO_STDERR=1 "$corvane" 2>"$work/trace$run") &
    pid=$!
    for _ in $(seq 400); do grep -qs "first paint" "$work/trace$run" && break; sleep 0.025; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    painted=$(awk '/first paint/ {print $3; exit}' "$work/trace$run")
    if [[ -z "$painted" ]]; then
        echo "run $run: no first paint" >&2
        exit 1
    fi
    times+=($(((painted - started) / 1000)))
    cpu+=("$(awk '/first paint/ {print $5; exit}' "$work/trace$run")")
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs (ms): ${times[*]}"
echo "processor time until then (ms): ${cpu[*]}"
echo "median exec -> main window painted: ${sorted[$((runs / 2))]} ms (goal <= 150 ms)"
