#!/usr/bin/env python3
"""Checks that every shipped language translates every text of the program, and keeps what the
program fills in or acts on:

    translations_check.py LUPDATE SOURCE_DIR TS_FILE...

The .ts files are first brought up to date with the sources by lupdate itself, in a scratch copy
with the options of `update_translations`, so a text added or changed in ui/ since the last update
shows here, named by its context and its English, as lacking in every language. Then each
translation must:
- exist and be finished, a text with a count in each of the language's plural forms;
- hold the same placeholders (%1, %2, ...) as its source, no more and no fewer;
- mark an access key ("&P", "印刷(&P)") exactly where its source marks one;
- give the window's four buttons four different access keys;
- say its layout direction as Qt reads it, LTR or RTL;
- write no grouped number ("32,767", "32.767"), which a reader of another language takes for a
  decimal and which the boxes cannot read, and no digits but 0 to 9, the ones the boxes read and
  the money is written in;
- give a text with a count ("%1 seconds") as a plural form (%n), one form for each of the
  language's plural rules, every one of them filled in; and write %n only in a plural form.
Prints each fault on a line of its own and "PASS" or "FAIL" last.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+)")
ACCESS_KEY = re.compile(r"&(?!&)(.)")
# Captions whose access keys reach one place at a time, and so must differ within a language.
TOGETHER = {
    "window's buttons": ("FrmQuintell", ["&Calculate", "&Clear", "&Print", "E&xit"]),
}
# Digits in groups of three after a first group that does not start with 0, in any script's
# digits, split by a comma, a period, the Arabic thousands separator, a no-break or thin space or
# an apostrophe: "32,767", "32.767", "٣٢٬٧٦٧", "32 767". Not "0.125" or "12345.67".
GROUPED = re.compile(r"(?<![\d.,])(?!0)\d{1,3}(?:[,.\u066c\u00a0\u202f\u2009'’]\d{3})+(?![\d])")
# A placeholder that counts something English counts with a plural noun: "%1 seconds",
# "%2 minute(s)". A unit symbol ("%1 MiB", "%3 mm") takes no plural and is no count here.
COUNTED = ("second", "minute", "hour", "day", "week", "month", "year", "character", "letter",
           "digit", "line", "word", "page", "copy", "copie", "job", "dot", "byte", "time", "file",
           "printer", "employee", "item", "entr")
COUNT = re.compile(r"%L?\d+[\s\u00a0]+(?:(?:more|other|whole|of the)[\s\u00a0]+)?(?:" +
                   "|".join(COUNTED) + r")(?:s|ies|y|\(s\))?\b", re.IGNORECASE)


def access_keys(text):
    return [key.upper() for key in ACCESS_KEY.findall(text.replace("&&", ""))]


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def short(text):
    text = text.replace("\n", "\\n")
    return text if len(text) <= 90 else text[:87] + "..."


def number_faults(where, source, forms, numerus):
    """What is wrong with how a message writes numbers: grouped figures, digits other than 0 to
    9, a count that is no plural form."""
    faults = []
    for text in [source, *forms]:
        for grouped in GROUPED.findall(text):
            faults.append(f'{where} writes the grouped number "{grouped}" in "{short(text)}": '
                          "write it as it is typed, with no grouping")
        others = sorted({c for c in text if c.isdigit() and not "0" <= c <= "9"})
        if others:
            faults.append(f'{where} writes the digits {"".join(others)} in "{short(text)}": '
                          "the window writes figures in 0 to 9")
    if not numerus and re.search(r"%L?n", source):
        faults.append(f"{where} writes %n but is no plural form: tr(text, comment, count) "
                      "fills it in")
    counted = COUNT.search(source)
    if counted and not numerus:
        faults.append(f'{where} counts ("{counted.group()}") with no plural form: give the '
                      "count as %n, tr(text, comment, count)")
    return faults


def check(ts_file, name):
    faults = []
    root = ET.parse(ts_file).getroot()
    language = root.get("language", "")
    expected_language = name[len("quintell_"):-len(".ts")]
    if language != expected_language:
        faults.append(f'says its language is "{language}", not "{expected_language}"')
    translations = {}
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            kind = element.get("type", "") if element is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            where = f'{context_name} "{short(source)}"'
            numerus = message.get("numerus") == "yes"
            if numerus:
                forms = [form.text or "" for form in element.iter("numerusform")] \
                    if element is not None else []
            else:
                forms = [element.text or "" if element is not None else ""]
            faults.extend(number_faults(where, source, forms, numerus))
            if numerus and any(forms) and not all(forms):
                faults.append(f"a plural form is missing: {where}")
                continue
            if kind == "unfinished" or not all(forms):
                faults.append(f"not translated: {where}")
                continue
            translations[(context_name, source)] = forms[-1]
            for text in forms:
                if placeholders(text) != placeholders(source):
                    faults.append(f"placeholders {placeholders(source)} of {where} are "
                                  f'{placeholders(text)} in "{short(text)}"')
                if len(access_keys(text)) != len(access_keys(source)):
                    faults.append(f"{where} marks {len(access_keys(source))} access key(s), "
                                  f'"{short(text)}" {len(access_keys(text))}')
            if numerus and not any("%n" in text or "%Ln" in text for text in forms):
                faults.append(f"no plural form of {where} writes the count (%n)")
            if source == "QT_LAYOUT_DIRECTION" and forms[0] not in ("LTR", "RTL"):
                faults.append(f'the layout direction is "{forms[0]}", neither LTR nor RTL')
    for what, (context_name, captions) in TOGETHER.items():
        keys = {}
        for caption in captions:
            text = translations.get((context_name, caption))
            if text is not None and access_keys(text):
                keys.setdefault(access_keys(text)[0], []).append(text)
        for key, texts in keys.items():
            if len(texts) > 1:
                faults.append(f"the {what} share the access key {key}: " + ", ".join(texts))
    return faults


def main(lupdate, source_dir, ts_files):
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts_file in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            copies.append(copy)
        update = subprocess.run(
            [lupdate, "-silent", "-locations", "none", "-no-obsolete",
             os.path.join(source_dir, "ui"), "-ts", *copies],
            capture_output=True, text=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
        if update.returncode != 0:
            print(f"lupdate failed:\n{update.stdout}{update.stderr}")
            print("FAIL")
            return 1
        # lupdate's own words on what it could not read: a text it misses is untranslated too.
        for line in (update.stdout + update.stderr).splitlines():
            if line.strip():
                print(f"lupdate: {line}")
                failed = True
        for copy in copies:
            name = os.path.basename(copy)
            for fault in check(copy, name):
                print(f"{name}: {fault}")
                failed = True
    print("FAIL" if failed else "PASS: every shipped language translates every text")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit("usage: translations_check.py LUPDATE SOURCE_DIR TS_FILE...")
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
