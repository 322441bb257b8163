"""What the window's check scripts share: collecting failures, bounded waits, xdotool, the
program's tree on the AT-SPI bus and stopping the program.

The scripts run as `python3 tests/ui/X_check.py`, so Python finds this module beside them.
pyatspi is imported only by the functions that read the bus: a script that reads no tree loads
no accessibility bindings.
"""
import subprocess
import time

failures = []


def check(condition, message):
    """Records `message` as a failure unless `condition` holds; gives back `condition`."""
    if not condition:
        failures.append(message)
    return condition


def report(passed, explain=None):
    """Prints every failure, then `explain()` if given, and gives 1; with none, prints the
    `passed` line and gives 0."""
    for message in failures:
        print("FAIL:", message)
    if failures:
        if explain is not None:
            explain()
        return 1
    print(passed)
    return 0


def wait_for(predicate, seconds=10, step=0.1):
    """Asks `predicate` every `step` seconds until it gives something true or `seconds` have
    passed; asks once more at the end, so a late answer is not lost to the deadline."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def run(*command, **kwargs):
    """Runs a command to its end, within 20 seconds, its output captured as text."""
    return subprocess.run(command, capture_output=True, text=True, timeout=20, **kwargs)


def xdotool(*args, check=False):
    """xdotool's output, stripped; with `check`, a failing xdotool raises."""
    return run("xdotool", *args, check=check).stdout.strip()


def focus_window(window, seconds):
    """Gives the X input focus to `window` and waits until X says it has it. No window manager
    runs under the tests' X server, so nothing else would give it."""
    wait_for(lambda: run("xdotool", "windowfocus", "--sync", window).returncode == 0, seconds)
    wait_for(lambda: xdotool("getwindowfocus") == window, seconds)


def walk_with_depth(node, depth=0):
    """Every node of the tree under `node`, `node` first, each with its depth."""
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk_with_depth(child, depth + 1)


def walk(node):
    """Every node of the tree under `node`, `node` first."""
    for found, _ in walk_with_depth(node):
        yield found


def applications(name):
    """The applications on the AT-SPI bus called `name`, in any case."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == name.lower():
            yield app


def app_nodes(name):
    """Every node of the application called `name` that has anything in it, or [].

    Under the GTK theme, GTK's own bridge also names an (empty) application after the program."""
    for app in applications(name):
        if app.childCount > 0:
            return list(walk(app))
    return []


def has_buttons(nodes):
    """Whether a push button is among `nodes`: the window is up, not still on its way."""
    import pyatspi

    return any(node.getRole() == pyatspi.ROLE_PUSH_BUTTON for node in nodes)


def stop(proc):
    """Ends the program if it still runs and waits for it."""
    if proc.poll() is None:
        proc.terminate()
        proc.wait(timeout=10)


def exit_status(proc, seconds):
    """The program's exit status once it has ended, or None if it still runs after `seconds`."""
    try:
        return proc.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None
