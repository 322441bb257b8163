"""Runs the program as a native Wayland client and works it over AT-SPI, as nothing else can reach
a window on a compositor without a seat.

Runs under with_weston.sh and with_cups.sh with the program's path. Passes only if the program
starts, calculates, prints the window to the scheduler's queue and ends with status 0 on Exit.
"""
import os
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def wait_for(predicate, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    return predicate()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def window_nodes():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == "quintell":
            nodes = list(walk(app))
            if any(n.getRoleName() == "push button" for n in nodes):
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
        texts = {n.name: n for n in nodes if n.getRoleName() == "text"}
        buttons = {n.name: n for n in nodes if n.getRoleName() == "push button"}
        texts["Hours Worked"].queryEditableText().setTextContents("37")
        texts["Store Sales"].queryEditableText().setTextContents("12345.67")
        buttons["Calculate"].queryAction().doAction(0)
        check(wait_for(lambda: any(n.name == "$57.10" for n in nodes
                                   if n.getRoleName() == "label"), 10),
              "Calculate did not show $57.10")
        if not check(wait_for(lambda: buttons["Print"].getState().contains(
                pyatspi.STATE_ENABLED), 10), "Print was not enabled by Calculate"):
            return report()
        buttons["Print"].queryAction().doAction(0)
        check(wait_for(lambda: os.path.exists(job) and os.path.getsize(job) > 0, 60),
              "nothing was printed")
        buttons["Exit"].queryAction().doAction(0)
        try:
            status = proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, f"Exit ended the program with status {status}")
        return report()
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait(timeout=10)


def report():
    for message in failures:
        print("FAIL:", message)
    if failures:
        return 1
    print("PASS: the program starts, calculates, prints and exits 0 on Wayland")
    return 0


if __name__ == "__main__":
    sys.exit(main())
