#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the desktop's own validators on what it
# installed: any error, warning or hint fails. validate_installed.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for path in bin/quintell bin/quintell-calc share/man/man1/quintell-calc.1.gz \
            share/locale/ar/LC_MESSAGES/quintell-calc.mo "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -f "$prefix/$path" ] || { echo "not installed: $path"; exit 1; }
done

"$(dirname "$0")/desktop_validators.sh" "$prefix/share/applications/$app_id.desktop" \
    "$prefix/share/metainfo/$app_id.metainfo.xml"

# What a menu or a software centre shows is in each of the program's languages.
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
po_dir="$(dirname "$0")/../../packaging/po"
for language in $(grep -v '^#' "$po_dir/LINGUAS"); do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" ||
            { echo "the desktop entry has no $key in $language"; exit 1; }
    done
    # The metadata's translations by their words, as newer gettext names the languages otherwise
    # (pt-BR for pt_BR).
    for english in "Work out an employee's bonus from hours and sales" "The first release."; do
        words=$(msggrep --no-wrap --msgid -F -e "$english" "$po_dir/$language.po" |
            sed -n 's/^msgstr "\(..*\)"$/\1/p')
        [ -n "$words" ] && grep -qF ">$words<" "$metainfo" ||
            { echo "the metadata lacks \"$english\" in $language"; exit 1; }
    done
done
echo "installed files pass desktop-file-validate and appstreamcli"
