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

out=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }

out=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
    { echo "$out"; exit 1; }
if printf '%s\n' "$out" | grep -qE '^[EWIP]: '; then echo "$out"; exit 1; fi
echo "installed files pass desktop-file-validate and appstreamcli"
