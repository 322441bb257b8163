#!/usr/bin/env python3
"""Qt's -reverse, which the program's help passes on to Qt, mirrors the window: started with it,
each caption stands right of its box and Calculate right of Clear; started without it, left. Read
from the running program's places on the screen over AT-SPI.

    reverse_check.py PROGRAM     (under with_xvfb.sh)
"""
import subprocess
import sys

import pyatspi

from uicheck import app_nodes, check, has_buttons, report, stop, wait_for

# The roles by a word of the check's own: AT-SPI names a push button "push button" on one release
# and "button" on another.
ROLE_WORDS = {pyatspi.ROLE_LABEL: "label", pyatspi.ROLE_TEXT: "text",
              pyatspi.ROLE_PUSH_BUTTON: "button"}


def places(program, *arguments):
    """The left edge on screen of each named label, text box and button of the window started
    with `arguments`, by role and name."""
    proc = subprocess.Popen([program, *arguments], stdin=subprocess.DEVNULL)
    try:
        nodes = wait_for(lambda: (lambda found: found if has_buttons(found) else None)(
            app_nodes("Quintell")), 20)
        if not check(nodes, f"the window started with {arguments} never reached the bus"):
            return {}
        left = {}
        for node in nodes:
            if node.getRole() in ROLE_WORDS:
                area = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                left[(ROLE_WORDS[node.getRole()], node.name)] = area.x
        return left
    finally:
        stop(proc)


def main():
    program = sys.argv[1]
    pairs = [(("label", "Hours Worked"), ("text", "Hours Worked")),
             (("button", "Calculate"), ("button", "Clear"))]
    for arguments, mirrored in (((), False), (("-reverse",), True)):
        left = places(program, *arguments)
        for first, second in pairs:
            if not check(first in left and second in left,
                         f"{arguments}: no {first} or {second} among {sorted(left)}"):
                continue
            right_of = left[first] > left[second]
            check(right_of == mirrored,
                  f"started with {arguments}: the {first[1]} {first[0]} stands at x={left[first]}, "
                  f"the {second[1]} {second[0]} at x={left[second]}")
    return report("PASS: -reverse mirrors the window")


if __name__ == "__main__":
    sys.exit(main())
