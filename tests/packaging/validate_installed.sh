#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the desktop's own validators on what it
# installed: any error, warning or hint fails. validate_installed.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for path in bin/quintell "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -f "$prefix/$path" ] || { echo "not installed: $path"; exit 1; }
done

"$(dirname "$0")/desktop_validators.sh" "$prefix/share/applications/$app_id.desktop" \
    "$prefix/share/metainfo/$app_id.metainfo.xml"

# What a menu or a software centre shows is in each of the program's languages.
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
for language in $(grep -v '^#' "$(dirname "$0")/../../packaging/po/LINGUAS"); do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" ||
            { echo "the desktop entry has no $key in $language"; exit 1; }
    done
    # Named as POSIX names it (pt_BR) or as BCP 47 does (pt-BR), which newer gettext writes.
    tag="($language|${language/_/-})"
    for element in summary p keyword; do
        grep -qE "<$element xml:lang=\"$tag\">" "$metainfo" ||
            { echo "the metadata has no $element in $language"; exit 1; }
    done
done
echo "installed files pass desktop-file-validate and appstreamcli"
