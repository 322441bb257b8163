#!/usr/bin/env bash
# Runs every test function of a Qt test program but those named, so that a function added to the
# program runs without being listed anywhere: run_all_but.sh PROGRAM FUNCTION...
set -euo pipefail
program=$1
shift
run=()
while IFS= read -r function; do
    function=${function%()}
    skip=false
    for left_out in "$@"; do
        [ "$function" = "$left_out" ] && skip=true
    done
    "$skip" || run+=("$function")
done < <("$program" -functions)
[ "${#run[@]}" -gt 0 ] || { echo "run_all_but.sh: $program has no other test function"; exit 1; }
exec "$program" "${run[@]}"
