#!/usr/bin/env bash
# Builds everything and runs every test, in stages: the main build (GCC) and all its tests; the
# program's print cases under AddressSanitizer and UndefinedBehaviorSanitizer; a plain build with
# CMake's default generator, installed into a scratch folder; the program with clang, warnings as
# errors, and its fast tests; the calculation alone with clang under both sanitizers, Qt disabled,
# with a bounded fuzz run. Every stage runs even when one before it failed; the last lines say
# how each went, and the status is not 0 when any failed.
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
stages=(gcc sanitizers plain-build clang fuzz)
declare -A outcome
for name in "${stages[@]}"; do outcome[$name]="not run"; done

# One line a stage, however the run ends (a failed set-up, Ctrl+C); the status is 0 only when
# every stage passed.
summary() {
    local status=0 name
    echo "=== stages"
    for name in "${stages[@]}"; do
        printf '%-12s %s\n' "$name" "${outcome[$name]}"
        [ "${outcome[$name]}" = passed ] || status=1
    done
    exit "$status"
}
trap summary EXIT
trap 'exit 130' INT TERM

# Runs the stage $1 (the function stage_$1, dashes as underscores), stopping it at its first
# failing step.
stage() {
    local name=$1
    echo "=== stage $name"
    # Not in an if: there the shell would ignore set -e inside the stage.
    (set -e; "stage_${name//-/_}")
    if [ $? -eq 0 ]; then
        outcome[$name]=passed
    else
        outcome[$name]=failed
        echo "=== stage $name failed"
    fi
}

stage_gcc() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DQUINTELL_BENCH=ON -DQUINTELL_WERROR=ON
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"
}

# The program and its print module again under AddressSanitizer and UndefinedBehaviorSanitizer
# (GCC), for the print cases: the paths that take the print service's answers. Qt's own libraries
# keep allocations for the process's life, so leaks are not what this run looks for.
stage_sanitizers() {
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DQUINTELL_BENCH=OFF -DQUINTELL_WERROR=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
    cmake --build build-asan -j "$jobs" --target print_test printjobrunner_test \
        defaultprintername_test pagefit_test pagerules_test printwithoutmodule_test \
        windowpage_test servicewords_test queuename_test quintell quintell_print
    ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=8 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs" -R '^ui\.print_'
}

# The README's plain build, as a user or packager types it: CMake's default generator and build
# type, then an install into a scratch folder that must hold the translated desktop files.
stage_plain_build() {
    rm -rf build-plain
    cmake -S . -B build-plain
    cmake --build build-plain -j "$jobs"
    local root
    root=$(mktemp -d)
    trap 'rm -rf "$root"' RETURN
    DESTDIR=$root cmake --install build-plain --prefix /usr >/dev/null
    local desktop=$root/usr/share/applications/org.quintell.quintell.desktop
    local metainfo=$root/usr/share/metainfo/org.quintell.quintell.metainfo.xml
    test -x "$root/usr/bin/quintell" || { echo "the plain install has no usr/bin/quintell"; return 1; }
    grep -q '^Name\[de\]=' "$desktop" || { echo "the installed desktop entry is not translated"; return 1; }
    grep -q 'xml:lang="de"' "$metainfo" || { echo "the installed metadata is not translated"; return 1; }
    echo "the plain build installs the program and its translated desktop entry and metadata"
}

# The program with clang, every strict warning an error, and its tests that take a second or two:
# the calculation and the page rules, then the command line, start-up, the messages and the
# window's conventions without an X server.
stage_clang() {
    cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DQUINTELL_BENCH=OFF -DQUINTELL_WERROR=ON -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-clang -j "$jobs"
    ctest --test-dir build-clang --output-on-failure --no-tests=error -j "$jobs" \
        -E '^(ui|packaging)\.'
    ctest --test-dir build-clang --output-on-failure --no-tests=error -j "$jobs" \
        -R '^ui\.(command_line|no_display|print_page_fit|print_page_rules|overflow_messages|conventions$|conventions_right_to_left|language_choice|messages_in_the_users_language)'
}

stage_fuzz() {
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DQUINTELL_FUZZ=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DBUILD_TESTING=ON -DQUINTELL_WERROR=ON
    cmake --build build-fuzz -j "$jobs"
    ctest --test-dir build-fuzz --output-on-failure --no-tests=error -j "$jobs"
}

scripts/install-deps.sh test || exit
for name in "${stages[@]}"; do stage "$name"; done
