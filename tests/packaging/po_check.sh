#!/bin/sh
# Checks that the desktop entry and the AppStream metadata are translated whole into every
# language the program speaks: po_check.sh SOURCE_DIR LANGUAGE...
# The .po files are first brought up to date with the English, in a scratch copy, by
# packaging/po/update.sh itself, so a text added or changed since then is named here as lacking.
set -eu
source_dir=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

mkdir "$work/packaging"
cp -r "$source_dir/packaging/app.desktop.in" "$source_dir/packaging/app.metainfo.xml.in" \
    "$source_dir/packaging/po" "$work/packaging/"
"$work/packaging/po/update.sh"

languages=$(grep -v '^#' "$work/packaging/po/LINGUAS" | tr ' ' '\n' | grep . | sort | tr '\n' ' ')
program=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
[ "$languages" = "$program" ] ||
    fail "the desktop files are in the languages '$languages', the program in '$program'"

for language in $languages; do
    po="$work/packaging/po/$language.po"
    [ -f "$po" ] || { fail "$language.po: missing"; continue; }
    msgfmt --check -o /dev/null "$po" 2>"$work/check" || fail "$language.po: $(cat "$work/check")"
    for kind in untranslated only-fuzzy; do
        msgattrib --no-wrap --no-obsolete "--$kind" "$po" | sed -n 's/^msgid "\(..*\)"$/\1/p' |
            while IFS= read -r text; do
                echo "$language.po: not translated ($kind): \"$text\""
            done >"$work/lacking"
        if [ -s "$work/lacking" ]; then
            cat "$work/lacking"
            failures=$((failures + 1))
        fi
    done
done

if [ "$failures" -eq 0 ]; then
    echo "PASS: the desktop files are translated whole into every language of the program"
else
    echo "FAIL"
    exit 1
fi
