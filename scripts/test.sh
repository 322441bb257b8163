#!/usr/bin/env bash
# Builds everything and runs every test: the main build (GCC); the program's print cases under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the calculation alone with clang under
# both, Qt disabled, with a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DQUINTELL_BENCH=ON -DQUINTELL_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

# The program and its print module again under AddressSanitizer and UndefinedBehaviorSanitizer
# (GCC), for the print cases: the paths that take the print service's answers. Qt's own libraries
# keep allocations for the process's life, so leaks are not what this run looks for; freed memory
# is held back only a little, so the print cases' memory bound holds here too.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DQUINTELL_BENCH=OFF -DQUINTELL_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-asan -j "$jobs" --target print_test printjobrunner_test defaultprintername_test pagefit_test \
    pagerules_test printwithoutmodule_test windowpage_test quintell quintell_print
ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=8 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs" -R '^ui\.print_'

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DQUINTELL_FUZZ=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DBUILD_TESTING=ON -DQUINTELL_WERROR=ON
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure --no-tests=error -j "$jobs"
