"""Checks a package's copyright file against Debian's machine-readable format and the project's
licence: check_copyright.py COPYRIGHT LICENSE

The file must parse strictly, name its format, cover every file with a "Files: *" paragraph, and
every licence it names must have its full text there; the text given for the program's licence
must be the one in the project's LICENSE, word for word.
"""
import sys

from debian.copyright import Copyright


def words(text):
    # Paragraph breaks, written " ." in the copyright file, and line wrapping do not count.
    return [w for w in text.split() if w != "."]


def main():
    copyright_path, license_path = sys.argv[1], sys.argv[2]
    failures = []
    with open(copyright_path, encoding="utf-8") as f:
        copyright = Copyright(f, strict=True)

    if copyright.header.format != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
        failures.append(f"Format is {copyright.header.format!r}")
    files = list(copyright.all_files_paragraphs())
    if not any(p.files == ("*",) for p in files):
        failures.append("no 'Files: *' paragraph")

    texts = {p.license.synopsis: p.license.text for p in copyright.all_license_paragraphs()}
    for paragraph in files:
        synopsis, text = paragraph.license.synopsis, paragraph.license.text
        if not paragraph.copyright:
            failures.append(f"Files: {' '.join(paragraph.files)} has no Copyright")
        if not text and not texts.get(synopsis):
            failures.append(f"licence {synopsis} has no text")

    program = next((p for p in files if p.files == ("*",)), None)
    if program is not None:
        text = program.license.text or texts.get(program.license.synopsis, "")
        with open(license_path, encoding="utf-8") as f:
            license_words = words(f.read())
        grant = license_words.index("Permission")
        if words(text) != license_words[grant:]:
            failures.append(f"the text of {program.license.synopsis} is not LICENSE's")

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print("PASS: the copyright file is machine-readable and carries the licence")


if __name__ == "__main__":
    main()
