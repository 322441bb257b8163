#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# A build folder of its own: this one leaves out the tests and benchmarks and their packages.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DQUINTELL_BENCH=OFF >/dev/null
cmake --build build-run --target quintell
exec build-run/ui/quintell "$@"
