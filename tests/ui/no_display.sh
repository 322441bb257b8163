#!/bin/sh
# Starts the program with no display, or with DISPLAY naming one that is not there, and passes
# when it says so in one line and exits with status 1, not a signal:
#   no_display.sh PROGRAM [DISPLAY]
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${2:+DISPLAY=$2} "$1" 2>&1 </dev/null)
rc=$?
printf '%s\n' "$out"
[ "$rc" -eq 1 ] || exit 1
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || exit 1
case "$out" in
    "quintell: cannot open a window: there is no display"*) ;;
    *) exit 1 ;;
esac
