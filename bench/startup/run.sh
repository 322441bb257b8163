#!/usr/bin/env bash
# Runs the start-up benchmark on a private X server with a private D-Bus session bus, as a desktop
# always has one: run.sh BUILD_DIR [RUNS]. Without a bus each program would pay for starting one.
set -euo pipefail
build=${1:-build}
runs=${2:-30}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Each server writes where it listens once it is ready. -displayfd takes no lock on the number it
# picks, so the X server starts while no other of the tests' X servers is starting.
# The lock is every user's: made writable by all, and opened for reading, which flock needs
# no more than and which a file of another user's in /tmp allows.
(umask 0; [ -e /tmp/quintell-xvfb-start.lock ] || : >/tmp/quintell-xvfb-start.lock) 2>/dev/null || true
exec 4</tmp/quintell-xvfb-start.lock
flock -w 60 4
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -auth /dev/null >"$work/xvfb.log" 2>&1 4>&- &
pids+=($!)
exec 3>&-
exec 3>"$work/bus"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus-socket" \
    --print-address=3 >"$work/dbus.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
exec 4>&-
[ -s "$work/bus" ] || { echo "dbus-daemon did not start:"; cat "$work/dbus.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build/bench/startup/startup_bench" --runs "$runs" "$build/ui/quintell" \
    "$build/bench/startup/startup_baseline"
