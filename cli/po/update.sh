#!/bin/sh
# Brings the catalogue's template and every language's .po up to date with the program's English.
set -eu
cd "$(dirname "$0")"
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --keyword=P_:1,2 \
    --add-comments=: --package-name=quintell-calc --no-location --sort-output \
    -o quintell-calc.pot ../*.cpp ../*.h
for language in $(grep -v '^#' LINGUAS); do
    msgmerge --quiet --update --backup=none --no-location --sort-output "$language.po" quintell-calc.pot
done
