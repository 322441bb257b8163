#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private headless weston, with a private D-Bus
# session and the accessibility bus, and stops all of them afterwards: with_weston.sh COMMAND...
set -euo pipefail
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-quintell --idle-time=0 \
    --log="$work/weston.log" </dev/null >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-quintell" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-quintell" ] || { echo "weston did not start:"; cat "$work/weston.log"; exit 1; }
unset DISPLAY
export WAYLAND_DISPLAY=wayland-quintell QT_QPA_PLATFORM=wayland
export NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    "$@"' with_weston "$@"
