#!/bin/sh
# Every message of quintell-calc is translated, with every plural form, into each of the window's
# languages: the .po files are first brought up to date with the English, in a scratch copy, by
# cli/po/update.sh itself, so a text added or changed since is named here as lacking.
#   translations_check.sh SOURCE_DIR LANGUAGE...
set -eu
source_dir=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cli"
cp "$source_dir"/cli/*.cpp "$source_dir"/cli/*.h "$work/cli/"
cp -r "$source_dir/cli/po" "$work/cli/"
"$work/cli/po/update.sh"
failures=0
languages=$(grep -v '^#' "$work/cli/po/LINGUAS" | tr ' ' '\n' | grep . | sort | tr '\n' ' ')
window=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
if [ "$languages" != "$window" ]; then
    echo "quintell-calc speaks '$languages', the window '$window'"
    failures=$((failures + 1))
fi
for language in $languages; do
    po=$work/cli/po/$language.po
    if ! msgfmt --check -o /dev/null "$po" 2>"$work/check"; then
        echo "$language.po: $(cat "$work/check")"
        failures=$((failures + 1))
    fi
    for kind in untranslated only-fuzzy; do
        lacking=$(msgattrib --no-wrap --no-obsolete "--$kind" "$po" | sed -n 's/^msgid "\(..*\)"$/\1/p')
        if [ -n "$lacking" ]; then
            echo "$language.po: not translated ($kind): $lacking"
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" = 0 ] || exit 1
echo "PASS: quintell-calc's messages are translated whole"
