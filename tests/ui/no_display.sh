#!/bin/sh
# Starts the program where it cannot open a window and passes when it says why in one line on
# standard error, naming Qt's platform plugin and its reason, and exits with status 1 within a
# bound, neither by a signal nor by hanging:
#   no_display.sh PROGRAM CASE
#   no-display           neither DISPLAY nor WAYLAND_DISPLAY
#   unreachable-display  DISPLAY names a display that is not there
#   unknown-platform     -platform names a plugin Qt does not have
#   no-compositor        -platform wayland, WAYLAND_DISPLAY names a socket that is not there
#   no-framebuffer       -platform linuxfb on a framebuffer device that is not there
#   silent-compositor    -platform wayland on a socket that takes the connection, never answers
# Where a platform is asked for, DISPLAY may well name a running X server (run it under
# with_xvfb.sh): the line then must not blame a missing display.
program=$1 case=$2
bound=15 # seconds; the program's own wait for a compositor is one
work=$(mktemp -d)
listener=
cleanup() {
    [ -z "$listener" ] || kill "$listener" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"

no_display=yes plugin=
set --
case "$case" in
    no-display) ;;
    unreachable-display) set -- -display :7391 ;;
    unknown-platform) no_display= plugin=nonexistent; set -- -platform nonexistent ;;
    no-compositor) no_display= plugin=wayland; set -- -platform wayland ;;
    no-framebuffer) no_display= plugin=linuxfb; set -- -platform linuxfb:fb=/nonexistent/fb0 ;;
    silent-compositor)
        no_display= plugin=wayland
        set -- -platform wayland
        python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    held.append(server.accept()[0])
' "$work/runtime/silent" &
        listener=$!
        for _ in $(seq 50); do [ -S "$work/runtime/silent" ] && break; sleep 0.1; done
        [ -S "$work/runtime/silent" ] || { echo "FAIL the silent listener did not start"; exit 1; }
        ;;
    *) echo "no_display.sh: unknown case '$case'"; exit 2 ;;
esac
unset QT_QPA_PLATFORM XDG_SESSION_TYPE
export XDG_RUNTIME_DIR="$work/runtime"
if [ -n "$no_display" ]; then
    unset DISPLAY WAYLAND_DISPLAY
elif [ "$case" = silent-compositor ]; then
    export WAYLAND_DISPLAY=silent
else
    export WAYLAND_DISPLAY=missing # in a runtime folder of the test's own
fi
timeout -s KILL "$bound" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
rc=$?
err=$(cat "$work/err")
printf '%s\n' "$err"
problem=
if [ "$rc" -eq 137 ]; then
    problem="did not end within $bound s"
elif [ "$rc" -ne 1 ]; then
    problem="status $rc, not 1"
fi
[ "$(wc -l <"$work/err")" -eq 1 ] || problem="$problem; not one line on standard error"
[ ! -s "$work/out" ] || problem="$problem; standard output: '$(cat "$work/out")'"
case "$err" in
    "quintell: cannot open a window"*) ;;
    *) problem="$problem; does not say it cannot open a window" ;;
esac
if [ -n "$no_display" ]; then
    case "$err" in
        "quintell: cannot open a window: there is no display"*'"'?*'": '?*) ;;
        *) problem="$problem; does not say there is no display, the plugin and its reason" ;;
    esac
else
    case "$err" in
        *"there is no display"*) problem="$problem; blames a missing display" ;;
    esac
    case "$err" in
        *"\"$plugin\": "?*) ;;
        *) problem="$problem; does not name the plugin \"$plugin\" and its reason" ;;
    esac
fi
if [ -n "$problem" ]; then
    echo "FAIL $case: ${problem#; }"
    exit 1
fi
echo "ok   $case"
