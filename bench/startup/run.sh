#!/usr/bin/env bash
# Runs the start-up benchmark on a private X server with a private D-Bus session bus, as a desktop
# always has one: run.sh BUILD_DIR [RUNS]. Without a bus each program would pay for starting one.
# The X server and the bus are the tests' own (tests/ui/with_xvfb.sh), without the accessibility
# bus the tests start ahead, which a desktop without assistive tools does not have running.
# Under English the program is held to the benchmark's bounds (the status is 1 over one); under
# German, a language with its translations to load, its cost is shown beside them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-30}
bench() {
    "$here/../../tests/ui/with_xvfb.sh" --plain "$build/bench/startup/startup_bench" \
        --runs "$runs" "$@" "$build/ui/quintell" "$build/bench/startup/startup_baseline"
}
echo "English:"
status=0
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE= bench || status=$?
echo "German:"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE= bench --unbounded
exit "$status"
