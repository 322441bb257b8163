#!/usr/bin/env bash
# Builds the Debian package build-package/quintell_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DQUINTELL_BENCH=OFF >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB)
