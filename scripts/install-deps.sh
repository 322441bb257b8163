#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs: "run" for building and starting the program,
# "package" for building the Debian package too, "test" for building and running every test. Installs only what is missing; needs root
# (or sudo) when something is.
set -euo pipefail

run_packages=(
    cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libqt6svg6 qt6-translations-l10n
    libcups2 libcups2-dev libwayland-dev pkg-config locales-all
)
test_packages=(
    "${run_packages[@]}"
    clang libclang-rt-14-dev dpkg-dev file desktop-file-utils appstream googletest libgtest-dev libbenchmark-dev
    xvfb xauth xfonts-base libxcb1-dev libxcb-damage0-dev
    cups-daemon cups-client cups-core-drivers cups-filters ghostscript tesseract-ocr tesseract-ocr-eng
    python3-pyatspi at-spi2-core dbus dbus-x11 xdotool x11-utils xclip fonts-dejavu-core
    weston qt6-wayland qt6-gtk-platformtheme qt6ct orca speech-dispatcher
    locales # sources that tests compile a locale of their own from
    # checking the Debian package, and trying it in a fresh Debian root
    lintian man-db python3-debian mmdebstrap imagemagick
)

case "${1:-test}" in
    run) wanted=("${run_packages[@]}") ;;
    package) wanted=("${run_packages[@]}" dpkg-dev file) ;;
    test) wanted=("${test_packages[@]}") ;;
    *) echo "usage: $0 [run|package|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
