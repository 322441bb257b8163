#!/bin/sh
# Runs the program with no display at all and checks what its command line answers:
#   command_line.sh PROGRAM
# --help and --version on standard output with status 0, an unknown option as one line on
# standard error with status 2; Qt's own options pass.
program=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect STATUS STDOUT-START STDERR-START STDERR-LINES ARGUMENTS..., under the language
# settings in $settings
settings="LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8"
expect() {
    status=$1 out_start=$2 err_start=$3 err_lines=$4
    shift 4
    # shellcheck disable=SC2086 # $settings is a list of assignments
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE $settings "$program" "$@" \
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
[ "$(env -u DISPLAY -u LANGUAGE LC_ALL=de_DE.UTF-8 "$program" --version)" = "Quintell 1.00" ] ||
    { echo "FAIL --version prints more than 'Quintell 1.00'"; failures=$((failures + 1)); }
expect 0 "Quintell 1.00" "" 0 -platform xcb -style=fusion -display :7391 --version
expect 2 "" "quintell: Unknown option 'bogus'." 1 --bogus
expect 2 "" "quintell: Unexpected argument 'payroll.txt'." 1 payroll.txt
# A Qt option reaches Qt: the display it names is the one the program tries, and cannot open.
expect 1 "" 'quintell: cannot open a window on the display ":7391" with Qt'"'"'s platform plugin "xcb": ' 1 -display :7391

# In the user's language, Qt's own words (the parser's, the key names) in the same one: the keys
# the usage names are the German window's.
settings="LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8"
expect 0 "Aufruf: quintell" "" 0 --help
grep -q "Alt+D druckt, Strg+Q beendet" "$work/out" ||
    { echo "FAIL the German usage names other keys: $(cat "$work/out")"; failures=$((failures + 1)); }
expect 2 "" "quintell: Unbekannte Option 'bogus'. Weitere Informationen mit" 1 --bogus
expect 1 "" "quintell: Fenster kann mit Qts Plattform-Plugin „linuxfb“ nicht geöffnet werden" 1 \
    -platform linuxfb:fb=/nonexistent/fb0
settings="LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=ja:de"
expect 0 "使い方: quintell" "" 0 --help
# Hebrew settings, which the program has no translation for: English throughout, Qt's too.
settings="LANG=he_IL.UTF-8 LC_ALL=he_IL.UTF-8"
expect 2 "" "quintell: Unknown option 'bogus'. Try 'quintell --help'." 1 --bogus
exit $((failures > 0))
