#!/usr/bin/env bash
# Ends the program while its Print waits on a print service that takes connections and never
# answers (the test's scheduler, stopped), the way a user does: Exit (Alt+X) or the frame's
# close box. The program must end at once with status 0, neither hanging nor crashing.
#   exit_while_printing.sh PROGRAM exit|close    (under with_cups.sh and with_xvfb.sh)
set -euo pipefail
program=$1
how=$2
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${QUINTELL_TEST_CUPSD_PID:-}" ] || { echo "SKIP: runs under with_cups.sh only"; exit 1; }

"$program" </dev/null &
pid=$!
stopped=false
cleanup() {
    if $stopped; then kill -CONT "$QUINTELL_TEST_CUPSD_PID" 2>/dev/null || true; fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
trap cleanup EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quintell$' | head -n1)
[ -n "$window" ] || { echo "the window did not show"; exit 1; }
xdotool windowfocus --sync "$window"
# Hours and Calculate enable Print; the focus starts in the name.
xdotool key --delay 30 Tab 4 0 Return
sleep 0.5

kill -STOP "$QUINTELL_TEST_CUPSD_PID"
stopped=true
xdotool key alt+p
sleep 2 # Print now waits inside the print system, on a worker

start=$(date +%s%N)
case "$how" in
    exit) xdotool key alt+x ;;
    close) python3 "$here/close_window.py" "$window" ;;
    *) echo "usage: $0 PROGRAM exit|close" >&2; exit 2 ;;
esac
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
status=0
if kill -0 "$pid" 2>/dev/null; then
    echo "the program had not ended 2 s after $how"
    exit 1
fi
wait "$pid" || status=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "after $how the program ended in $ms ms with status $status"
[ "$status" -eq 0 ]
echo "PASS: $how ends the program at once while Print waits"
