#!/bin/sh
# Starts the program where it cannot open a window, or must not, and passes when it says why in
# one line on standard error and exits with status 1 within a bound, neither by a signal nor by
# hanging:
#   no_display.sh PROGRAM CASE
#   no-display           neither DISPLAY nor WAYLAND_DISPLAY
#   unreachable-display  -display names a display that is not there
#   unknown-platform     -platform names a plugin Qt does not have
#   no-compositor        -platform wayland, WAYLAND_DISPLAY names a socket that is not there
#   no-framebuffer       -platform linuxfb on a framebuffer device that is not there
#   silent-compositor    -platform wayland on a socket that takes the connection, never answers
#   silent-compositor-unasked  the same socket in WAYLAND_DISPLAY, no platform asked for and no
#                        session type, where Qt tries Wayland before X11
#   vulkan-only          -platform vkkhrdisplay, which shows no window of widgets
#   style-sheet-device   -stylesheet /dev/zero, which has no end
#   style-sheet-fifo     -stylesheet a named pipe that nothing writes to
#   style-sheet-huge     -stylesheet a file of 64 MiB
#   no-font              fontconfig finds no font at all
# Where a platform is asked for, DISPLAY may well name a running X server (run it under
# with_xvfb.sh): the line then must not blame a missing display. The line never carries Qt's
# advice for any failure (reinstalling, a library to install, the list of plugins).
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
    unreachable-display) no_display= plugin=xcb; set -- -display :7391 ;;
    unknown-platform) no_display= plugin=nonexistent; set -- -platform nonexistent ;;
    no-compositor) no_display= plugin=wayland; set -- -platform wayland ;;
    no-framebuffer) no_display= plugin=linuxfb; set -- -platform linuxfb:fb=/nonexistent/fb0 ;;
    silent-compositor | silent-compositor-unasked)
        no_display= plugin=wayland
        [ "$case" = silent-compositor-unasked ] || set -- -platform wayland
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
    vulkan-only) no_display= plugin=vkkhrdisplay; set -- -platform vkkhrdisplay ;;
    style-sheet-device) no_display= style_sheet=/dev/zero ;;
    style-sheet-fifo) no_display= style_sheet="$work/sheet.qss"; mkfifo "$style_sheet" ;;
    style-sheet-huge)
        no_display= style_sheet="$work/sheet.qss"
        head -c 67108864 /dev/zero | tr '\0' ' ' >"$style_sheet"
        ;;
    no-font)
        no_display=
        printf '%s\n' '<?xml version="1.0"?>' '<fontconfig>' \
            "<cachedir>$work/font-cache</cachedir>" '</fontconfig>' >"$work/fonts.conf"
        export FONTCONFIG_FILE="$work/fonts.conf"
        ;;
    *) echo "no_display.sh: unknown case '$case'"; exit 2 ;;
esac
[ -z "${style_sheet:-}" ] || set -- -stylesheet "$style_sheet"
unset QT_QPA_PLATFORM XDG_SESSION_TYPE
export XDG_RUNTIME_DIR="$work/runtime"
case "$case" in
    no-display | unreachable-display) unset DISPLAY WAYLAND_DISPLAY ;;
    silent-compositor*) export WAYLAND_DISPLAY=silent ;;
    no-compositor) export WAYLAND_DISPLAY=missing ;; # in a runtime folder of the test's own
    *) unset WAYLAND_DISPLAY ;;
esac
# A program that reads an endless style sheet meets this bound, not the machine's memory.
(ulimit -v 4194304; exec timeout -s KILL "$bound" "$program" "$@") >"$work/out" 2>"$work/err" </dev/null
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
    *Reinstall* | *xcb-cursor* | *"even though"* | *"Available platform plugins"*)
        problem="$problem; carries Qt's advice" ;;
esac
if [ -n "$no_display" ]; then
    case "$err" in
        "quintell: cannot open a window: there is no display"*DISPLAY*WAYLAND_DISPLAY*) ;;
        *) problem="$problem; does not say there is no display, naming both variables" ;;
    esac
elif [ -n "${style_sheet:-}" ]; then
    case "$err" in
        "quintell: cannot use the style sheet \"$style_sheet\": "?*) ;;
        *) problem="$problem; does not refuse the style sheet by its name with a reason" ;;
    esac
elif [ "$case" = no-font ]; then
    case "$err" in
        "quintell: cannot open a window: "*font*) ;;
        *) problem="$problem; does not say that no font can draw the text" ;;
    esac
else
    case "$err" in
        "quintell: cannot open a window"*) ;;
        *) problem="$problem; does not say it cannot open a window" ;;
    esac
    case "$err" in
        *"there is no display"*) problem="$problem; blames a missing display" ;;
    esac
    case "$err" in
        *"\"$plugin\""*) ;;
        *) problem="$problem; does not name the plugin \"$plugin\"" ;;
    esac
    case "${err#quintell: cannot open a window*: }" in
        ?*) ;;
        *) problem="$problem; gives no reason" ;;
    esac
fi
case "$case" in
    unreachable-display) display=:7391 ;;
    no-compositor) display=missing ;;
    silent-compositor*) display=silent ;;
    *) display= ;;
esac
if [ -n "$display" ]; then
    case "$err" in
        *"\"$display\""*) ;;
        *) problem="$problem; does not name the display \"$display\" it tried" ;;
    esac
fi
if [ -n "$problem" ]; then
    echo "FAIL $case: ${problem#; }"
    exit 1
fi
echo "ok   $case"
