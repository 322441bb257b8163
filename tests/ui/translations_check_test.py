#!/usr/bin/env python3
"""Shows that the translation check catches each fault it names, on a small .ts file that holds
one of each beside messages that are right: translations_check_test.py FIXTURE.ts"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translations_check  # noqa: E402

# Each message of the fixture by the start of its source, and the fault it must be named for;
# None where it is right and must not be named at all.
EXPECTED = [
    ("The hours must lie between -32,768.5", 'grouped number "32,768"'),
    ("The hours must lie between %1 and %2.", 'grouped number "32.767"'),
    ("The sales read as %1.", "writes the digits ٢٣"),
    ("The service did not answer within %1 seconds.", 'counts ("%1 seconds") with no plural'),
    ("It has %1 characters", 'counts ("%1 characters") with no plural'),
    ("The service did not answer within %n minute(s).", "a plural form is missing"),
    ("Within %n seconds.", "no plural form of"),
    ("Within %n days.", "writes %n but is no plural form"),
    ("A base of %n hours.", None),
    ("%1 prints, %2 ends the program", None),
    ("Paper of %1 by %2 mm", None),
]


def main(fixture):
    faults = translations_check.check(fixture, os.path.basename(fixture))
    failed = False
    for start, fault in EXPECTED:
        named = [line for line in faults if f'Fixture "{start}' in line]
        if fault is None and named:
            print(f"named though right: {named}")
            failed = True
        elif fault is not None and not any(fault in line for line in named):
            print(f'not caught: "{start}" should be named for: {fault}; named: {named}')
            failed = True
    print("FAIL" if failed else "PASS: the translation check catches each fault")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
