#!/usr/bin/env python3
"""Makes the long pseudo-translation: pseudo_translation.py SOURCE.ts OUT.ts

Every text of SOURCE.ts (as lupdate writes it from the sources) becomes its own English with
accents on every letter that has one, and 40 % longer, so that a window test under it shows
which caption would not fit a language that runs long, before any such language does. The
placeholders (%1, %n), the access key's mark and letter, line breaks and the layout direction's key
are kept, so the window works under it as under any translation.
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "aAcCeEgGiIkKlLnNoOrRsStTuUwWyYzZ",
    "áÅçÇéÉğĞíÍķĶļĻñÑöÖŕŔšŠţŢüÜŵŴýÝžŽ"))
# What lengthens a text: letters of average width, in words, so that a line breaks as a
# language's own would.
FILLER = "ŀöŕéɱ íƥšüɱ đöļöŕ šíţ áɱéţ čöñšéčţéţüŕ áđíƥíščíñğ éļíţ "
# Kept as they stand: placeholders, an access key with its letter, a doubled ampersand.
KEPT = re.compile(r"%\d+|%L?n|&&|&.")


def accented(text):
    parts = []
    last = 0
    for match in KEPT.finditer(text):
        parts.append("".join(ACCENTED.get(c, c) for c in text[last:match.start()]))
        parts.append(match.group())
        last = match.end()
    parts.append("".join(ACCENTED.get(c, c) for c in text[last:]))
    return "".join(parts)


def longer(line):
    """One line of a text, accented and lengthened by 40 % of its length."""
    if not line.strip():
        return line
    extra = math.ceil(len(line) * 0.4)
    body = line.rstrip()
    trailing = line[len(body):]
    padding = (FILLER * (extra // len(FILLER) + 1))[:extra].rstrip()
    return accented(body) + " " + padding + trailing


def pseudo(source):
    return "\n".join(longer(line) for line in source.split("\n"))


def main(source_ts, out_ts):
    tree = ET.parse(source_ts)
    root = tree.getroot()
    root.set("language", "en")
    for context in root.iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            translation.attrib.pop("type", None)
            if source == "QT_LAYOUT_DIRECTION":
                translation.text = "LTR"
            elif message.get("numerus") == "yes":
                # English's two forms, one and more than one, each the source made long.
                for form in list(translation):
                    translation.remove(form)
                translation.text = None
                for _ in range(2):
                    ET.SubElement(translation, "numerusform").text = pseudo(source)
            else:
                translation.text = pseudo(source)
    tree.write(out_ts, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: pseudo_translation.py SOURCE.ts OUT.ts")
    main(sys.argv[1], sys.argv[2])
