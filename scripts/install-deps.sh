#!/usr/bin/env bash
# Installs the Debian packages the build needs, on Debian 13 and Debian 12 alike: "run" for
# building and starting the program, "package" for building the Debian package too, "test" for
# building and running every test, "try" for making the fresh Debian roots of scripts/try-tests.sh. Installs only what is missing, so a second run calls no apt;
# needs root (or sudo) only when something is missing.
set -euo pipefail

# Every name here is a real package on both releases: no compiler version, no virtual name (the
# CUPS library itself comes with libcups2-dev, under the name each release gives it).
# "run" is what building the program and starting it need, nothing more: the program reads the
# user's own locale, so no locale is installed for it.
run_packages=(
    cmake ninja-build g++ pkg-config qt6-base-dev libcups2-dev libwayland-dev
    qt6-l10n-tools qt6-tools-dev # lrelease, and CMake's Qt6LinguistTools that finds it
    gettext # msgfmt, which the build's configuration asks for
    qt6-qpa-plugins libqt6svg6 qt6-translations-l10n # the window, its icon, Qt's own words
)
test_packages=(
    "${run_packages[@]}"
    locales-all # the regional formats the tests run the program under
    clang libclang-rt-dev llvm dpkg-dev file desktop-file-utils appstream googletest libgtest-dev
    libbenchmark-dev
    xvfb xauth xfonts-base libxcb1-dev libxcb-damage0-dev
    cups-daemon cups-client cups-core-drivers cups-filters ghostscript tesseract-ocr tesseract-ocr-eng
    tesseract-ocr-deu tesseract-ocr-fra # to read the German and French windows back
    python3-pyatspi at-spi2-core dbus dbus-x11 xdotool x11-utils xclip fonts-dejavu-core
    fonts-wqy-microhei # Chinese glyphs, to measure and read that translation
    fonts-noto-cjk # the Japanese forms of the characters Japanese shares with Chinese
    weston qt6-wayland qt6-gtk-platformtheme qt6ct orca speech-dispatcher
    openbox printer-driver-cups-pdf # a window manager and a PDF queue, as a desktop has them
    locales # sources that tests compile a locale of their own from
    # checking the Debian package, and trying it in a fresh Debian root
    lintian man-db python3-debian mmdebstrap imagemagick
)

case "${1:-test}" in
    run) wanted=("${run_packages[@]}") ;;
    package) wanted=("${run_packages[@]}" dpkg-dev file appstream) ;;
    test) wanted=("${test_packages[@]}") ;;
    try) wanted=(mmdebstrap git ca-certificates) ;;
    *) echo "usage: $0 [run|package|test|try]" >&2; exit 2 ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# Where Qt's SVG image and icon plugins live differs: inside libqt6svg6 up to Qt 6.4 (Debian 12),
# in qt6-svg-plugins of their own since (Debian 13). The window's icon needs them.
svg_plugins() {
    if installed libqt6svg6 && ! dpkg-query -L libqt6svg6 | grep -q '/imageformats/libqsvg\.so$'; then
        echo qt6-svg-plugins
    fi
}

sudo=()
apt_install() {
    echo "Installing: $*"
    if [ "$(id -u)" -ne 0 ] && [ ${#sudo[@]} -eq 0 ]; then
        command -v sudo >/dev/null || { echo "Need root to install: $*" >&2; exit 1; }
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    if [ -z "${updated:-}" ]; then "${sudo[@]}" apt-get update -q; updated=yes; fi
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "$@" </dev/null
}

missing=()
for package in "${wanted[@]}"; do
    installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"
# Asked of libqt6svg6 as installed, so it comes after it.
for package in $(svg_plugins); do
    installed "$package" || apt_install "$package"
done
