#!/usr/bin/env bash
# Builds the Debian package, checks its version and dependencies, that apt would install it,
# and that the files land where a desktop looks for them; then starts the packaged program from a
# temporary root and works it over the accessibility bus.
#   package_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1
app_id=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work/out"/quintell_"$version"_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "version: $(dpkg-deb -f "$deb" Version)"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libcups2 libc6 qt6-qpa-plugins; do
    case "$depends" in *"$needed"*) ;; *) echo "Depends lacks $needed: $depends"; exit 1 ;; esac
done
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }

dpkg -x "$deb" "$work/root"
for path in usr/bin/quintell usr/lib/quintell/libquintell_print.so \
            "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -f "$work/root/$path" ] || { echo "not in the package: $path"; dpkg -c "$deb"; exit 1; }
done
grep -qx "Exec=quintell" "$work/root/usr/share/applications/$app_id.desktop"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$app_id.metainfo.xml"

"$here/../ui/with_xvfb.sh" /usr/bin/python3 "$here/../ui/atspi_check.py" "$work/root/usr/bin/quintell"
echo "the package $(basename "$deb") ($(stat -c %s "$deb") bytes) installs and starts"
