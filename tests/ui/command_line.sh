#!/bin/sh
# Runs the program with no display at all and checks what its command line answers:
#   command_line.sh PROGRAM
# --help and --version on standard output with status 0, an unknown option as one line on
# standard error with status 2; Qt's own options pass.
program=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect STATUS STDOUT-START STDERR-START STDERR-LINES ARGUMENTS...
expect() {
    status=$1 out_start=$2 err_start=$3 err_lines=$4
    shift 4
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
        >"$work/out" 2>"$work/err" </dev/null
    rc=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
    problem=
    [ "$rc" -eq "$status" ] || problem="status $rc, not $status"
    case "$out" in "$out_start"*) ;; *) problem="$problem; standard output: '$out'" ;; esac
    case "$err" in "$err_start"*) ;; *) problem="$problem; standard error: '$err'" ;; esac
    [ "$(wc -l <"$work/err")" -eq "$err_lines" ] || problem="$problem; error lines: '$err'"
    if [ -n "$problem" ]; then
        echo "FAIL quintell $*: $problem"
        failures=$((failures + 1))
    else
        echo "ok   quintell $*"
    fi
}

expect 0 "Usage: quintell" "" 0 --help
expect 0 "Usage: quintell" "" 0 -h
expect 0 "Quintell 1.00" "" 0 --version
[ "$(env -u DISPLAY "$program" --version)" = "Quintell 1.00" ] ||
    { echo "FAIL --version prints more than 'Quintell 1.00'"; failures=$((failures + 1)); }
expect 0 "Quintell 1.00" "" 0 -platform xcb -style=fusion -display :7391 --version
expect 2 "" "quintell: Unknown option 'bogus'." 1 --bogus
expect 2 "" "quintell: Unexpected argument 'payroll.txt'." 1 payroll.txt
# A Qt option reaches Qt: the display it names is the one the program tries, and cannot open.
expect 1 "" "quintell: cannot open a window: there is no display" 1 -display :7391
exit $((failures > 0))
