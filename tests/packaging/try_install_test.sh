#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR and tries it in a fresh root of this machine's Debian release with
# scripts/try-install.sh: try_install_test.sh BUILD_DIR SOURCE_DIR. Making a root needs root
# here, so anyone else is told the test was skipped (status 77).
set -euo pipefail
build=$1
source=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: making a Debian root needs root; run scripts/try-install.sh as root"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
"$source/scripts/try-install.sh" "$(ls "$work"/out/quintell_*.deb)" "$build/try-install.png"
