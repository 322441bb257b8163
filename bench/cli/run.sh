#!/usr/bin/env bash
# The payroll benchmark, run by hand (never a test): a generated payroll file of ROWS rows
# (10 million unless given), and side by side in one run, each pinned to one core: quintell-calc
# --csv, the rule rebuilt exactly in mawk, a strtod + doubles C++ loop and Python's decimal. For
# each: wall seconds, rows a second, peak memory, and how many rows differ from the rule; then
# the start-up of one pair beside mawk's own.
#   bench/cli/run.sh BUILD_DIR [ROWS] [CORE]
set -euo pipefail
build=$(cd "$1" && pwd)
rows=${2:-10000000}
core=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
pin() { taskset -c "$core" "$@"; }

mawk -v ROWS="$rows" -f "$here/generate.awk" >"$work/pay.csv"
echo "payroll file: $rows rows, $(stat -c %s "$work/pay.csv") bytes; core $core; $(nproc) cores"
# The file read once before the first tool, so each finds it in the page cache.
cat "$work/pay.csv" >/dev/null

# Runs a command on the file; prints name, seconds, rows/s, peak MiB, and how many rows differ
# from the rule in the field FROM_END from the end (1: the last).   measure NAME FROM_END COMMAND...
measure() {
    local name=$1 from_end=$2
    shift 2
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" <"$work/pay.csv" >"$work/out.csv"
    read -r seconds kib <"$work/time"
    local differ
    differ=$(paste -d, <(rev "$work/rule.csv" | cut -d, -f1 | rev) \
                       <(rev "$work/out.csv" | cut -d, -f"$from_end" | rev) |
             awk -F, 'NR > 1 && $1 != $2 { n++ } END { print n + 0 }')
    printf '%-34s %8.2f s %10.2f M rows/s %8.1f MiB %9s rows differ\n' "$name" "$seconds" \
        "$(echo "$rows / $seconds / 1000000" | bc -l)" "$(echo "$kib / 1024" | bc -l)" "$differ"
}

# The rule's own answers, once, for the comparison.
"$build/cli/quintell-calc" --csv "$work/pay.csv" >"$work/rule.csv"
measure "quintell-calc --csv" 1 taskset -c "$core" "$build/cli/quintell-calc" --csv
measure "quintell-calc --csv --money" 2 taskset -c "$core" "$build/cli/quintell-calc" --csv --money
measure "mawk, the rule rebuilt exactly" 1 taskset -c "$core" mawk -F, -f "$here/exact_rule.awk"
measure "C++ strtod + doubles loop" 1 taskset -c "$core" "$build/bench/cli/cli_doubles_loop"
measure "Python decimal, half to even" 1 taskset -c "$core" /usr/bin/python3 "$here/decimal_rule.py"

# Memory whatever the file's size: the same peak for a tenth of the file.
head -n $((rows / 10 + 1)) "$work/pay.csv" >"$work/tenth.csv"
/usr/bin/time -f "%M" -o "$work/time" "$build/cli/quintell-calc" --csv "$work/tenth.csv" >/dev/null
echo "quintell-calc peak on a tenth of the file: $(echo "$(cat "$work/time") / 1024" | bc -l | cut -c1-5) MiB"

# Start-up: one pair beside mawk's own start-up, 500 runs each, taking turns.
startup() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq 500); do "$@" >/dev/null; done
    end=$(date +%s%N)
    echo $(((end - start) / 500000))
}
for round in 1 2 3; do
    mawk_us=$(pin bash -c "$(declare -f startup); startup mawk 'BEGIN { print 1 }'")
    pair_us=$(pin bash -c "$(declare -f startup); startup $build/cli/quintell-calc --hours 37 --sales 12345.67")
    echo "start-up, round $round: mawk 'BEGIN { print 1 }' $mawk_us us, one pair $pair_us us," \
         "ratio $(echo "$pair_us / $mawk_us" | bc -l | cut -c1-4)"
done
