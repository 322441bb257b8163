#!/usr/bin/env bash
# What the text boxes cost in the real program on a private X server of its own: the peak memory
# when a 16 MiB text on the clipboard is pasted (and refused), and the share of a core the idle
# window takes with the focus in a box that holds the most it may (32,767 characters), and with
# the focus in an ordinary box: while its caret blinks, and once it has stopped after ten seconds
# without a key (the wakeups of the window's thread count there, as a tick is too coarse).
#   run.sh PROGRAM [IDLE_SECONDS]
set -euo pipefail
if [ -z "${QUINTELL_TEXTBOX_BENCH_INNER:-}" ]; then
    here=$(cd "$(dirname "$0")" && pwd)
    export QUINTELL_TEXTBOX_BENCH_INNER=1
    exec "$here/../../tests/ui/with_xvfb.sh" "$0" "$@"
fi
program=$1
idle=${2:-10}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

windows() { xdotool search --onlyvisible --name '^Quintell$' 2>/dev/null | wc -l; }
# Waits, a bounded time, until `windows` gives $1: the window alone, or it and a message.
await_windows() {
    for _ in $(seq 200); do [ "$(windows)" -eq "$1" ] && return 0; sleep 0.05; done
    echo "expected $1 windows, saw $(windows)" >&2
    exit 1
}
# Puts a file on the clipboard, held by xclip until it is stopped.
hold_clipboard() {
    xclip -quiet -selection clipboard -i "$1" &
    pids+=($!)
    sleep 0.3
}
kib() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$app/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
wakeups() { awk '$1 == "voluntary_ctxt_switches:" { print $2 }' "/proc/$app/task/$app/status"; }
# The share of a core and the window thread's wakeups over $1 seconds.
measure() {
    local t w
    t=$(ticks) w=$(wakeups)
    sleep "$1"
    awk -v used="$(( $(ticks) - t ))" -v woke="$(( $(wakeups) - w ))" -v hz="$(getconf CLK_TCK)" \
        -v idle="$1" 'BEGIN { printf "%.2f %% of a core, %d wakeups, over %d s", 100 * used / hz / idle, woke, idle }'
}

"$program" </dev/null &
app=$!
pids+=($app)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quintell$' | head -n1)
xdotool windowfocus --sync "$window"
before=$(kib VmHWM)

head -c $((16 * 1024 * 1024)) /dev/zero | tr '\0' '4' >"$work/huge"
hold_clipboard "$work/huge"
xdotool key --clearmodifiers Tab Tab ctrl+v # into the sales box
await_windows 2                              # the refusal
peak=$(kib VmHWM)
xdotool key Return
await_windows 1

head -c 32767 /dev/zero | tr '\0' '7' >"$work/full"
hold_clipboard "$work/full"
xdotool key --clearmodifiers ctrl+a ctrl+v
sleep 1 # the paste is drawn, then the caret blinks alone
start=$(ticks)
sleep "$idle"
used=$(( $(ticks) - start ))
hz=$(getconf CLK_TCK)

echo "peak memory: $((before / 1024)) MiB at start, $((peak / 1024)) MiB after a 16 MiB paste"
awk -v used="$used" -v hz="$hz" -v idle="$idle" 'BEGIN {
    printf "idle with the focus in a full box: %.2f %% of a core over %d s\n", 100 * used / hz / idle, idle }'

xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 20 Wilhelmina
sleep 0.5
echo "idle with the focus in an ordinary box, the caret blinking: $(measure 8)"
sleep 3 # ten seconds since the last key have passed
echo "the same once the caret has stopped: $(measure "$idle")"
