"""Runs the program as a native Wayland client and works it over AT-SPI, as nothing else can reach
a window on a compositor without a seat.

Runs under with_weston.sh and with_cups.sh with the program's path. Passes only if the program
starts, calculates, prints the window to the scheduler's queue and ends with status 0 on Exit.
"""
import os
import subprocess
import sys

import pyatspi

import uicheck
from uicheck import applications, check, exit_status, has_buttons, stop, walk


def wait_for(predicate, seconds):
    # Each look walks the window's tree over the bus: five a second are enough.
    return uicheck.wait_for(predicate, seconds, step=0.2)


def window_nodes():
    for app in applications("quintell"):
        nodes = list(walk(app))
        if has_buttons(nodes):
            return nodes
    return None


def main():
    program = sys.argv[1]
    job = os.environ["QUINTELL_TEST_JOB"]
    proc = subprocess.Popen([program], stdin=subprocess.DEVNULL)
    try:
        nodes = wait_for(window_nodes, 30)
        if not check(nodes, "the window never appeared" +
                     (f"; the program ended with status {proc.poll()}"
                      if proc.poll() is not None else "")):
            return report()
        texts = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT}
        buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        texts["Hours Worked"].queryEditableText().setTextContents("37")
        texts["Store Sales"].queryEditableText().setTextContents("12345.67")
        buttons["Calculate"].queryAction().doAction(0)
        check(wait_for(lambda: any(n.name == "$57.10" for n in nodes
                                   if n.getRole() == pyatspi.ROLE_LABEL), 10),
              "Calculate did not show $57.10")
        if not check(wait_for(lambda: buttons["Print"].getState().contains(
                pyatspi.STATE_ENABLED), 10), "Print was not enabled by Calculate"):
            return report()
        buttons["Print"].queryAction().doAction(0)
        check(wait_for(lambda: os.path.exists(job) and os.path.getsize(job) > 0, 60),
              "nothing was printed")
        buttons["Exit"].queryAction().doAction(0)
        status = exit_status(proc, 10)
        check(status == 0, f"Exit ended the program with status {status}")
        return report()
    finally:
        stop(proc)


def report():
    return uicheck.report("PASS: the program starts, calculates, prints and exits 0 on Wayland")


if __name__ == "__main__":
    sys.exit(main())
