#!/usr/bin/env bash
# -o OUT: written beside OUT and renamed over it only when every row is done; on any failure OUT is
# left as it was and nothing is left beside it, a full disk included; standard output on a full
# device is an output error. output_file_check.sh QUINTELL_CALC
set -uo pipefail
program=$1
work=$(mktemp -d)
mounted=
cleanup() {
    [ -n "$mounted" ] && umount "$mounted"
    rm -rf "$work"
}
trap cleanup EXIT
export LC_ALL=C.UTF-8
fail() { echo "FAIL: $*"; exit 1; }
# Every file in the folder, for checking that nothing was left beside OUT.
listing() { (cd "$1" && ls -A | sort | tr '\n' ' '); }

good=$work/good.csv
printf 'hours,sales\n37,12345.67\n160,100\n' >"$good"
bad=$work/bad.csv
printf 'hours,sales\n37,12345.67\n1,x\n160,100\n' >"$bad"

mkdir "$work/out"
out=$work/out/pay.csv
printf 'what was there\n' >"$out"
chmod 640 "$out"

# Success: OUT replaced, with its permissions, nothing else in the folder.
"$program" --csv "$good" -o "$out" || fail "a good file gives status $?"
[ "$(cat "$out")" = "$(printf 'hours,sales,bonus\n37,12345.67,57.0987\n160,100,2.0000')" ] ||
    fail "OUT holds: $(cat "$out")"
[ "$(stat -c %a "$out")" = 640 ] || fail "OUT's permissions became $(stat -c %a "$out")"
[ "$(listing "$work/out")" = "pay.csv " ] || fail "left beside OUT: $(listing "$work/out")"

# Bad data: status 1, OUT as it was, nothing beside it.
printf 'what was there\n' >"$out"
"$program" --csv "$bad" -o "$out" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "bad data with -o gives status $status"
[ "$(cat "$out")" = "what was there" ] || fail "OUT changed on bad data: $(cat "$out")"
[ "$(listing "$work/out")" = "pay.csv " ] || fail "left beside OUT on bad data: $(listing "$work/out")"
grep -q "^$bad:3: column sales: " "$work/err" || fail "the error: $(cat "$work/err")"

# A missing input: status 2, OUT as it was.
"$program" --csv "$work/none.csv" -o "$out" 2>/dev/null
[ $? = 2 ] || fail "a missing input does not give status 2"
[ "$(cat "$out")" = "what was there" ] || fail "OUT changed for a missing input"
[ "$(listing "$work/out")" = "pay.csv " ] || fail "left beside OUT for a missing input"

# A new OUT in a folder that cannot be written: status 2, named.
if [ "$(id -u)" != 0 ]; then
    mkdir "$work/locked" && chmod 555 "$work/locked"
    "$program" --csv "$good" -o "$work/locked/x.csv" 2>"$work/err"
    [ $? = 2 ] && grep -q "locked/x.csv" "$work/err" || fail "an unwritable folder: $(cat "$work/err")"
fi

# Interrupted while it reads: nothing is left beside OUT.
mkfifo "$work/slow"
"$program" --csv "$work/slow" -o "$out" 2>/dev/null &
writer=$!
exec 3>"$work/slow"
printf 'hours,sales\n1,160\n' >&3
sleep 0.3
kill -TERM "$writer"
wait "$writer"
exec 3>&-
[ "$(cat "$out")" = "what was there" ] || fail "OUT changed when the run was stopped"
[ "$(listing "$work/out")" = "pay.csv " ] || fail "left beside OUT when stopped: $(listing "$work/out")"

# Standard output on a full device: an output error, status 2.
"$program" --csv "$good" >/dev/full 2>"$work/err"
[ $? = 2 ] && grep -q "standard output" "$work/err" || fail "/dev/full: $(cat "$work/err")"
"$program" --hours 1 --sales 2 >/dev/full 2>"$work/err"
[ $? = 2 ] && grep -q "standard output" "$work/err" || fail "/dev/full, one pair: $(cat "$work/err")"

# A full disk for -o: a small tmpfs, where this test may mount one.
if [ "$(id -u)" != 0 ] || ! mkdir "$work/small" || ! mount -t tmpfs -o size=64k tmpfs "$work/small"; then
    echo "SKIP: the full disk needs root to mount a small tmpfs; the rest passed"
    exit 77
fi
mounted=$work/small
printf 'what was there\n' >"$work/small/pay.csv"
big=$work/big.csv
{ echo "name,hours,sales"; for i in $(seq 1 20000); do echo "employee $i,37,12345.67"; done; } >"$big"
"$program" --csv "$big" -o "$work/small/pay.csv" 2>"$work/err"
status=$?
[ "$status" = 2 ] || fail "a full disk gives status $status"
grep -q "pay.csv" "$work/err" || fail "the full disk's message: $(cat "$work/err")"
[ "$(cat "$work/small/pay.csv")" = "what was there" ] || fail "OUT changed on a full disk"
[ "$(listing "$work/small")" = "pay.csv " ] || fail "left beside OUT on a full disk: $(listing "$work/small")"
echo "OUT is replaced only by a whole run, and left as it was by every failure"
