#!/usr/bin/env bash
# The bonus text follows the user's monetary conventions exactly as the window's does, and the
# messages the user's language, with the language's plural forms for counts.
# language_check.sh QUINTELL_CALC
set -uo pipefail
program=$1
fail() { echo "FAIL: $*"; exit 1; }
unset LANGUAGE LC_ALL LC_MESSAGES LC_MONETARY

pair() { "$program" --hours 37 --sales 12345.67; }
[ "$(LANG=en_US.UTF-8 pair)" = '$57.10' ] || fail "en_US: $(LANG=en_US.UTF-8 pair)"
[ "$(LANG=de_DE.UTF-8 pair)" = '57,10 €' ] || fail "de_DE: $(LANG=de_DE.UTF-8 pair)"
# LC_MONETARY over LANG, LC_ALL over both; the exact amount never changes.
[ "$(LANG=en_US.UTF-8 LC_MONETARY=de_DE.UTF-8 pair)" = '57,10 €' ] || fail "LC_MONETARY"
[ "$(LC_MONETARY=de_DE.UTF-8 LC_ALL=en_US.UTF-8 pair)" = '$57.10' ] || fail "LC_ALL"
[ "$(LANG=de_DE.UTF-8 "$program" --hours 37 --sales 12345.67 --decimal)" = 57.0987 ] ||
    fail "--decimal under German settings"
# The CSV column, quoted where the text holds the delimiter.
out=$(printf 'hours,sales\n37,12345.67\n160,-123456789\n' | LANG=de_DE.UTF-8 "$program" --csv --money)
[ "$out" = "$(printf 'hours,sales,bonus,bonus_text\n37,12345.67,57.0987,"57,10 €"\n160,-123456789,-2469135.7800,"-2.469.135,78 €"')" ] ||
    fail "German bonus_text: $out"
# A locale the system lacks: the C locale's text and one warning.
out=$(LANG=xx_XX.UTF-8 pair 2>/tmp/quintell-calc-warning.$$)
warnings=$(grep -c . /tmp/quintell-calc-warning.$$)
rm -f /tmp/quintell-calc-warning.$$
[ "$out" = 57.10 ] && [ "$warnings" = 1 ] || fail "a missing locale: $out, $warnings warnings"

# Messages in the user's language; the reason is worded there too.
message() { "$program" --hours 37 --sales 12,345.67 2>&1 >/dev/null; }
for case in "de_DE:Komma" "fr_FR:virgule" "es_ES:coma" "it_IT:virgola" "pt_BR:vírgula" \
            "nl_NL:komma" "pl_PL:przecinek" "ja_JP:カンマ" "zh_CN:逗号" "ar_EG:الفاصلة"; do
    language=${case%%:*}
    word=${case#*:}
    text=$(LANGUAGE= LANG=$language.UTF-8 message)
    case "$text" in
    *"$word"*) ;;
    *) fail "$language: $text" ;;
    esac
done
# Plural forms: Polish has three for 1, 2 to 4, and 5 and more.
counts() { printf 'hours,sales\n%b' "$1" | LANG=pl_PL.UTF-8 "$program" --csv --check 2>&1 | tail -n 1; }
[ "$(counts '1,x\n')" = "quintell-calc: odczytano 1 wiersz, 1 wiersz był błędny" ] || fail "pl 1: $(counts '1,x\n')"
[ "$(counts '1,x\n1,y\n')" = "quintell-calc: odczytano 2 wiersze, 2 wiersze były błędne" ] || fail "pl 2"
[ "$(counts '1,x\n1,x\n1,x\n1,x\n1,x\n')" = "quintell-calc: odczytano 5 wierszy, 5 wierszy było błędnych" ] ||
    fail "pl 5"
# The help in German, needing no display.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY LANG=de_DE.UTF-8 "$program" --help) || fail "--help"
case "$help" in *Aufruf:*--hours*) ;; *) fail "German help: $help" ;; esac
echo "money text and messages follow the user's settings"
