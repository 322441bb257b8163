#!/usr/bin/env bash
# Runs a command against a private CUPS scheduler of its own, with one queue whose device is a
# file, made the default, and stops the scheduler by its process id afterwards:
#   with_cups.sh [--failing-queue | --no-default | --no-queue | --unreachable-device |
#                 --small-requests | --stopping-queue | --held-jobs | --slow-queue |
#                 --slowly-failing-queue | --password] COMMAND [ARGS...]
# The command finds the scheduler through CUPS_SERVER, its process id in QUINTELL_TEST_CUPSD_PID
# and the printed job at QUINTELL_TEST_JOB.
# With --failing-queue the queue takes jobs and then aborts each one, as a printer that fails
# while printing does; with --no-default the queue is there but not the default; with --no-queue
# there is none; with --unreachable-device the queue's device is a loopback port that nothing
# listens on, as a network printer that is switched off; with --small-requests the scheduler
# takes no request of more than 1,000 bytes, so it opens a job and then refuses its page; with
# --stopping-queue the unreachable device's queue keeps the scheduler's default error policy and
# stops, holding the job, as a switched-off printer's queue does; with --held-jobs the queue
# holds every job until someone releases it; with --slow-queue each job takes half a minute to
# print; with --slowly-failing-queue each job fails after a quarter of a minute; with --password the queue takes jobs only from a user who gives a password (one who is
# not there: a local client is known by its socket, so the tests' own user would be let in).
set -euo pipefail
failing=false
default=true
queue=true
device=file
request_limit=
error_policy=abort-job
hold=
filter=
password=false
case "${1:-}" in
    --failing-queue) failing=true; shift ;;
    --no-default) default=false; shift ;;
    --no-queue) queue=false; shift ;;
    --unreachable-device) device=unreachable; shift ;;
    --small-requests) request_limit="LimitRequestBody 1000"; shift ;;
    --stopping-queue) device=unreachable; error_policy=stop-printer; shift ;;
    --held-jobs) hold=indefinite; shift ;;
    --slow-queue) filter=quintell-test-slow; shift ;;
    --slowly-failing-queue) filter=quintell-test-fail-slowly; shift ;;
    --password) password=true; shift ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cupsd_pid=
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        # A test may leave it stopped, and a stopped process takes no signal but this one.
        kill -CONT "$cupsd_pid" 2>/dev/null || true
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{etc,spool,cache,state,tmp,log,out,home}
# The scheduler runs its filters as the unprivileged lp user, who must reach the spool and write
# the job's file.
chmod 755 "$work"
chmod 1777 "$work/out"
cat >"$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
$($password && printf '%s\n' '<Location /printers/quintell-test>' '  AuthType Basic' \
    '  Require user quintell-nobody' '</Location>')
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
FileDevice Yes
ServerBin $work/serverbin
DataDir /usr/share/cups
SystemGroup root
CONF

# The system's filters and backends, and one more filter that fails every job.
mkdir -p "$work/serverbin/filter"
for dir in /usr/lib/cups/*; do
    [ "$(basename "$dir")" = filter ] || ln -s "$dir" "$work/serverbin/"
done
ln -s /usr/lib/cups/filter/* "$work/serverbin/filter/"
printf '#!/bin/sh\necho "ERROR: the test printer fails every job" >&2\nexit 1\n' \
    >"$work/serverbin/filter/quintell-test-fail"
printf '#!/bin/sh\nsleep 30\nexec cat ${6:+"$6"}\n' >"$work/serverbin/filter/quintell-test-slow"
printf '#!/bin/sh\nsleep 15\necho "ERROR: the test printer fails every job" >&2\nexit 1\n' \
    >"$work/serverbin/filter/quintell-test-fail-slowly"
chmod 755 "$work/serverbin" "$work/serverbin/filter" "$work/serverbin/filter/quintell-test-"*
ppd="$here/quintell-test.ppd"
if $failing; then
    filter=quintell-test-fail
fi
if [ -n "$filter" ]; then
    sed "s/ 0 gziptoany\"/ 0 $filter\"/" "$here/quintell-test.ppd" >"$work/queue.ppd"
    ppd="$work/queue.ppd"
fi

/usr/sbin/cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    >"$work/log/cupsd.out" 2>&1 </dev/null &
cupsd_pid=$!
export CUPS_SERVER="$work/cups.sock" HOME="$work/home" QUINTELL_TEST_CUPSD_PID=$cupsd_pid
unset PRINTER LPDEST
for _ in $(seq 100); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpstat -r >/dev/null || { echo "cupsd did not start:"; cat "$work/log/"*; exit 1; }
# A scheduler that has just started may still drop a connection or two under load: each set-up
# step is tried again a few times before the test fails on it.
again() {
    for _ in 1 2 3 4 5; do "$@" 2>/dev/null && return 0; sleep 0.5; done
    "$@"
}

export QUINTELL_TEST_JOB="$work/out/job.pdf"
# The file: device writes into a file that is there already: CUPS 2.4.18 and later no longer make it.
: >"$QUINTELL_TEST_JOB"
chmod 666 "$QUINTELL_TEST_JOB"
uri="file://$QUINTELL_TEST_JOB"
if [ "$device" = unreachable ]; then
    # A port the system just handed out and took back has no listener; the backend gives up on
    # it after a second instead of retrying for days.
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    uri="ipp://127.0.0.1:$port/ipp/print?contimeout=1"
fi
if $queue; then
    again lpadmin -p quintell-test -E -v "$uri" -P "$ppd" -o printer-error-policy="$error_policy" \
        ${hold:+-o job-hold-until-default="$hold"}
    if $default; then
        again lpadmin -d quintell-test
    fi
fi
if [ -n "$request_limit" ]; then
    # Only now: setting up the queue sends its PPD, itself larger than the limit.
    echo "$request_limit" >>"$work/etc/cupsd.conf"
    kill -HUP "$cupsd_pid"
    sleep 0.5
    for _ in $(seq 100); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- scheduler log"
    cat "$work/log/error_log" 2>/dev/null || true
fi
exit "$status"
