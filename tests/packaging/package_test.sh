#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian's own tools do: lintian (any error, warning or
# informational tag fails), the desktop validators on the files it ships, its manual page,
# copyright file and changelog; its version and dependencies, that apt would install it, and that
# the files land where a desktop looks for them. Then starts the packaged program from a temporary
# root and works it over the accessibility bus.
#   package_test.sh BUILD_DIR APP_ID VERSION SOURCE_DIR
set -euo pipefail
build=$1
app_id=$2
version=$3
source=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work/out"/quintell_"$version"_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libcups2 libc6 qt6-qpa-plugins; do
    case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
case "$(dpkg-deb -f "$deb" Recommends)" in *qt6-wayland*) ;; *) fail "Recommends lacks qt6-wayland" ;; esac
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }

# Pedantic tags are shown for the record; anything from informational up fails. Overridden tags
# (the missing contact address) are listed, with their reasons, in the package's override file.
# One tag stays visible without failing: where AppStream asks for a homepage, lintian reports the
# metadata's validation as failed. The desktop validators below fail on any other remark of
# AppStream's, so that tag can stand for nothing else.
status=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info "$deb" \
    >"$work/lintian.log" 2>&1 || status=$?
grep -E '^[A-Z]: ' "$work/lintian.log" || true
failing=$(grep -E '^[EWI]: ' "$work/lintian.log" |
    grep -vE '^W: quintell: appstream-metadata-validation-failed ' || true)
if [ -n "$failing" ] || { [ "$status" -ne 0 ] && ! grep -qE '^W: ' "$work/lintian.log"; }; then
    cat "$work/lintian.log"
    fail "lintian"
fi
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    if [ -f "$work/control/$script" ] && grep -q ldconfig "$work/control/$script"; then
        fail "$script runs ldconfig"
    fi
done

dpkg -x "$deb" "$work/root"
root=$work/root
for path in usr/bin/quintell "usr/share/applications/$app_id.desktop" \
            "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            usr/share/doc/quintell/copyright usr/share/doc/quintell/changelog.gz \
            usr/share/man/man1/quintell.1.gz usr/bin/quintell-calc \
            usr/share/man/man1/quintell-calc.1.gz usr/share/locale/de/LC_MESSAGES/quintell-calc.mo; do
    [ -f "$root/$path" ] || { dpkg -c "$deb"; fail "not in the package: $path"; }
done
compgen -G "$root/usr/lib/*/quintell/libquintell_print.so" >/dev/null ||
    { dpkg -c "$deb"; fail "the print module is not in the package"; }
grep -qx "Exec=quintell" "$root/usr/share/applications/$app_id.desktop" || fail "Exec"

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
"$here/desktop_validators.sh" "$root/usr/share/applications/$app_id.desktop" "$metainfo" ||
    fail "the desktop validators"

# The manual page renders cleanly and names the version the program reports.
man_page=$root/usr/share/man/man1/quintell.1.gz
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >"$work/man.txt") ||
    fail "man: $out"
[ -z "$out" ] || fail "man --warnings: $out"
reported=$("$root/usr/bin/quintell" --version </dev/null)
grep -qF "$reported" "$work/man.txt" || fail "the manual page does not name \"$reported\""
grep -qE '^Quintell '"$version"' +[0-9-]+ +QUINTELL\(1\)$' "$work/man.txt" ||
    { tail -n 3 "$work/man.txt"; fail "the manual page's footer does not carry version $version"; }

# The command-line program's manual page too, and the program runs from the package, without a
# display, in the package's German.
man_page=$root/usr/share/man/man1/quintell-calc.1.gz
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >"$work/man-calc.txt") ||
    fail "man quintell-calc: $out"
[ -z "$out" ] || fail "man --warnings quintell-calc: $out"
reported=$("$root/usr/bin/quintell-calc" --version </dev/null)
grep -qF "$reported" "$work/man-calc.txt" || fail "the manual page does not name \"$reported\""
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=en_US.UTF-8 "$root/usr/bin/quintell-calc" --hours 37 --sales 12345.67)" = '$57.10' ] ||
    fail "the packaged quintell-calc does not work out the bonus"
german=$(LANGUAGE= LC_ALL=de_DE.UTF-8 "$root/usr/bin/quintell-calc" --hours x --sales 1 2>&1 >/dev/null || true)
case "$german" in *"wird als 0 gelesen"*) ;; *) fail "the packaged quintell-calc speaks no German: $german" ;; esac

# The changelog's newest entry is this version, released on the metadata's release date.
zcat "$root/usr/share/doc/quintell/changelog.gz" >"$work/changelog"
out=$(dpkg-parsechangelog -l "$work/changelog" 2>&1 >/dev/null)
[ -z "$out" ] || fail "dpkg-parsechangelog: $out"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's version is not $version"
released=$(grep -o "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" | grep -o '[0-9]*-[0-9-]*') ||
    fail "the metadata has no release $version with a date"
[ "$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)" = "$released" ] ||
    fail "the changelog's date is not the metadata's release date $released"

/usr/bin/python3 "$here/check_copyright.py" "$root/usr/share/doc/quintell/copyright" "$source/LICENSE"

"$here/../ui/with_xvfb.sh" /usr/bin/python3 "$here/../ui/atspi_check.py" "$root/usr/bin/quintell"
echo "the package $(basename "$deb") ($(stat -c %s "$deb") bytes) installs and starts"
