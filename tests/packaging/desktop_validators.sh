#!/usr/bin/env bash
# Runs the desktop's own validators on a desktop entry and its AppStream metadata:
#   desktop_validators.sh DESKTOP_FILE METAINFO_FILE
# Any error, warning, hint or pedantic remark fails, but one: AppStream 1.0 asks for a homepage,
# and the project has none to name. That warning is printed, never hidden, and fails nothing.
set -euo pipefail
desktop=$1
metainfo=$2
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "desktop-file-validate: $out"; exit 1; }
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }

homepage='^W: [^ ]+: url-homepage-missing$'
status=0
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || status=$?
remarks=$(printf '%s\n' "$out" | grep -E '^[EWIP]: ' || true)
others=$(printf '%s\n' "$remarks" | grep -vE "$homepage" || true)
# A failed run with nothing but the allowed remark is that remark's doing.
if [ -n "$others" ] || { [ "$status" -ne 0 ] && [ -z "$remarks" ]; }; then
    echo "appstreamcli: $out"
    exit 1
fi
[ -z "$remarks" ] || echo "appstreamcli, the one remark allowed (no homepage to name): $remarks"
