#!/usr/bin/env bash
# Runs a command on a private X server of its own, with a private D-Bus session and the
# accessibility bus, and stops all of them afterwards: with_xvfb.sh [--plain] COMMAND [ARGS...]
# With --plain the session has no accessibility bus started ahead and Qt's bridge is left as a
# desktop without assistive tools has it: as the start-up benchmark measures the program.
set -euo pipefail
accessibility=yes
if [ "${1:-}" = --plain ]; then
    accessibility=no
    shift
fi
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display number and writes it once the server is ready. It takes no lock
# on the number it picks, so the tests' servers start one at a time (the lock lives in /tmp,
# beside the servers' sockets, whatever TMPDIR says). An X server resets when its last client
# leaves and turns away whoever connects meanwhile; the accessibility bus launcher's short visit
# before the test's own client did just that under load, so this server never resets.
# The lock is every user's: made writable by all, and opened for reading, which flock needs
# no more than and which a file of another user's in /tmp allows.
(umask 0; [ -e /tmp/quintell-xvfb-start.lock ] || : >/tmp/quintell-xvfb-start.lock) 2>/dev/null || true
exec 4</tmp/quintell-xvfb-start.lock
flock -w 60 4
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -auth /dev/null >"$work/xvfb.log" 2>&1 4>&- &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 4>&-
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
status=0
if [ "$accessibility" = yes ]; then
    export NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
        trap "kill $launcher 2>/dev/null" EXIT
        "$@"' with_xvfb "$@" || status=$?
else
    dbus-run-session -- "$@" || status=$?
fi
if [ "$status" -ne 0 ]; then
    echo "--- X server $DISPLAY (pid ${pids[0]}, $(kill -0 "${pids[0]}" 2>/dev/null && echo running || echo gone))"
    cat "$work/xvfb.log"
    ls -l /tmp/.X11-unix/ | grep -w "X${DISPLAY#:}" || echo "no socket file for $DISPLAY"
fi
exit "$status"
