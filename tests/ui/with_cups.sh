#!/usr/bin/env bash
# Runs a command against a private CUPS scheduler of its own, with one raw queue whose device is a
# file, made the default, and stops the scheduler by its process id afterwards:
#   with_cups.sh COMMAND [ARGS...]
# The command finds the scheduler through CUPS_SERVER and the printed job at QUINTELL_TEST_JOB.
set -euo pipefail
work=$(mktemp -d)
cupsd_pid=
cleanup() {
    if [ -n "$cupsd_pid" ]; then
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
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF

/usr/sbin/cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    >"$work/log/cupsd.out" 2>&1 </dev/null &
cupsd_pid=$!
export CUPS_SERVER="$work/cups.sock" HOME="$work/home"
unset PRINTER LPDEST
for _ in $(seq 100); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpstat -r >/dev/null || { echo "cupsd did not start:"; cat "$work/log/"*; exit 1; }

export QUINTELL_TEST_JOB="$work/out/job.pdf"
lpadmin -p quintell-test -E -v "file://$QUINTELL_TEST_JOB" -P "$(dirname "$0")/quintell-test.ppd"
lpadmin -d quintell-test
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- scheduler log"
    cat "$work/log/error_log" 2>/dev/null || true
fi
exit "$status"
