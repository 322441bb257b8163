#!/bin/sh
# Brings the translations of the desktop entry and the AppStream metadata up to date with their
# English in ../app.desktop.in and ../app.metainfo.xml.in: the template quintell.pot anew, then each
# LANGUAGE.po merged with it (a new or changed text comes in untranslated or marked fuzzy, for a
# translator to finish; the test packaging.translations_complete names each one).
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext --language=Desktop --from-code=UTF-8 --package-name=quintell --no-wrap \
    --omit-header -o "$work/desktop.pot" ../app.desktop.in
xgettext --its=/usr/share/gettext/its/metainfo.its --from-code=UTF-8 --no-wrap \
    --omit-header -o "$work/metainfo.pot" ../app.metainfo.xml.in
msgcat --no-wrap --use-first "$work/desktop.pot" "$work/metainfo.pot" -o quintell.pot
for language in $(grep -v '^#' LINGUAS); do
    msgmerge --quiet --no-wrap --update --backup=none "$language.po" quintell.pot
done
