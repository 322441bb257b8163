"""Starts the program on the X server of DISPLAY and works it as a user does, with real X input
(xdotool) and the real clipboard (xclip): desktop_check.py PROGRAM CHECK...

Each check starts the program afresh. Prints one line per check and "PASS: desktop conventions"
when every check held.
"""
import os
import subprocess
import sys
import tempfile

import uicheck
from uicheck import check, exit_status, failures, focus_window, run, wait_for

PROGRAM = sys.argv[1]


class Program:
    """The program on screen, found by the X instance name it was started with."""

    def __init__(self, *arguments, env=None, name="quintell-under-test", stderr=None):
        self.proc = subprocess.Popen([PROGRAM, "-name", name, *arguments],
                                     stdin=subprocess.DEVNULL, env=env, stderr=stderr)
        self.window = wait_for(lambda: self._find(name), 15)
        if self.window is None:
            self.stop()
            raise RuntimeError("the window never appeared")
        focus_window(self.window, 15)

    @staticmethod
    def _find(name):
        found = run("xdotool", "search", "--onlyvisible", "--classname", name).stdout.split()
        return found[0] if found else None

    def scale(self):
        """How much the window has grown from the control table's 279 pixels' width, as it does
        for a larger font or captions that run longer."""
        geometry = dict(line.split("=") for line in run(
            "xdotool", "getwindowgeometry", "--shell", self.window).stdout.splitlines()
            if "=" in line)
        return int(geometry["WIDTH"]) / 279

    def click(self, x, y, button=1, repeat=1):
        """Clicks at (x, y) of the control table's client area, grown as the window has."""
        scale = self.scale()
        x, y = round(x * scale), round(y * scale)
        run("xdotool", "mousemove", "--window", self.window, str(x), str(y))
        run("xdotool", "click", "--repeat", str(repeat), "--delay", "80", str(button))

    def visible_windows(self):
        return len(run("xdotool", "search", "--onlyvisible", "--classname",
                       "quintell-under-test").stdout.split())

    def keys(self, *keys):
        run("xdotool", "key", "--delay", "40", *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", "40", "--", text)

    def ended(self, seconds=5):
        return exit_status(self.proc, seconds)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def window_icons(window):
    """The images of _NET_WM_ICON as {(width, height): [ARGB, ...]}."""
    out = run("xprop", "-notype", "-id", window, "32c", "_NET_WM_ICON").stdout
    if "=" not in out:
        return {}
    values = [int(v) for v in out.split("=", 1)[1].replace("\n", " ").split(",") if v.strip()]
    icons = {}
    while len(values) >= 2:
        width, height = values[0], values[1]
        icons[(width, height)] = values[2:2 + width * height]
        values = values[2 + width * height:]
    return icons


def rgb(argb):
    return (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF


def close_to(colour, wanted, slack=24):
    return all(abs(a - b) <= slack for a, b in zip(colour, wanted))


def check_icon():
    # Built in: the green tile of the program's icon fills the lower left of every size.
    program = Program()
    try:
        # The icon follows the window's first frame.
        icons = wait_for(lambda: window_icons(program.window), 5) or {}
        check(icons, "the window sets no _NET_WM_ICON")
        for (width, height), pixels in icons.items():
            lower_left = rgb(pixels[(height * 7 // 8) * width + width // 16 + 1])
            check(close_to(lower_left, (0x2E, 0x6B, 0x4F)),
                  f"the built-in icon at {width}x{height} is not the program's: {lower_left}")
        check(any(w >= 48 for w, _ in icons), f"no icon of 48 pixels or more: {sorted(icons)}")
    finally:
        program.stop()

    # An icon theme with an icon under the program's id wins over the built-in one.
    with tempfile.TemporaryDirectory() as data:
        apps = os.path.join(data, "icons", "hicolor", "scalable", "apps")
        os.makedirs(apps)
        with open(os.path.join(apps, "org.quintell.quintell.svg"), "w") as svg:
            svg.write('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">'
                      '<rect width="48" height="48" fill="#ff00ff"/></svg>')
        env = dict(os.environ, XDG_DATA_DIRS=f"{data}:/usr/local/share:/usr/share")
        program = Program(env=env)
        try:
            icons = wait_for(lambda: window_icons(program.window), 5) or {}
            check(icons and all(close_to(rgb(p[len(p) // 2]), (255, 0, 255))
                                for p in icons.values()),
                  "the icon theme's icon under the program's id is not the window's icon")
        finally:
            program.stop()


def check_qt_options():
    # -name is Qt's own X11 option: the window carries the instance name it gives.
    program = Program(name="payroll-desk")
    try:
        wm_class = run("xprop", "-id", program.window, "WM_CLASS").stdout
        check('"payroll-desk"' in wm_class, f"-name did not reach Qt: {wm_class.strip()}")
    finally:
        program.stop()


def check_ctrl_q():
    # Ctrl+Q ends the program as Exit does, from a text box with something typed in it.
    program = Program()
    try:
        program.type("Wilhelmina")
        program.keys("ctrl+q")
        status = program.ended()
        check(status == 0, f"Ctrl+Q: the program {'still runs' if status is None else f'ended with status {status}'}")
    finally:
        program.stop()


def clipboard(selection="clipboard"):
    return run("xclip", "-o", "-selection", selection).stdout


def set_clipboard(text):
    subprocess.run(["xclip", "-selection", "clipboard"], input=text, text=True, timeout=10)


# Where the bonus text stands at the control table's size: its label spans x 139-243 and
# y 150-166 of the client area, the text at its right.
BONUS_TEXT = (224, 158)


def check_copy():
    program = Program()
    try:
        program.keys("Tab")
        program.type("37")
        program.keys("Tab")
        program.type("12345.67")
        program.keys("Return")

        # Double click and Ctrl+C.
        set_clipboard("left over")
        program.click(*BONUS_TEXT, repeat=2)
        program.keys("ctrl+c")
        check(wait_for(lambda: clipboard() == "$57.10", 5),
              f"double click and Ctrl+C copied {clipboard()!r}, not '$57.10'")
        check(clipboard("primary") == "$57.10",
              f"the selection made with the mouse is {clipboard('primary')!r}, not '$57.10'")

        # The context menu's Copy, chosen by its access key.
        set_clipboard("left over")
        program.click(*BONUS_TEXT, button=3)
        if check(wait_for(lambda: program.visible_windows() > 1, 5), "no context menu opened"):
            program.keys("c")
            check(wait_for(lambda: clipboard() == "$57.10", 5),
                  f"the context menu's Copy copied {clipboard()!r}, not '$57.10'")

        # A bonus too wide for its label is copied whole.
        wait_for(lambda: program.visible_windows() == 1, 5)  # the menu has closed
        program.keys("Escape")  # Clear: the focus back in the name
        program.keys("Tab")
        program.type("-160")
        program.keys("Tab", "ctrl+a")
        program.type("922337203685477")
        program.keys("Return")
        set_clipboard("left over")
        program.click(*BONUS_TEXT)
        program.keys("ctrl+c")
        whole = "-$18,446,744,073,709.54"
        check(wait_for(lambda: clipboard() == whole, 5),
              f"the elided bonus copied as {clipboard()!r}, not {whole!r}")
    finally:
        program.stop()


def check_startup_messages():
    # What Qt says while the application starts is held back until the display is open, then
    # passed on: here its warning about a style it does not have.
    with tempfile.TemporaryFile(mode="w+") as err:
        program = Program("-style", "no-such-style", stderr=err)
        try:
            program.keys("ctrl+q")
            check(program.ended() == 0, "Ctrl+Q did not end the program")
        finally:
            program.stop()
        err.seek(0)
        said = err.read()
        check("no-such-style" in said, f"Qt's start-up warning was not passed on: {said!r}")


CHECKS = {"icon": check_icon, "qt-options": check_qt_options, "ctrl-q": check_ctrl_q,
          "copy": check_copy, "startup-messages": check_startup_messages}


def main():
    for name in sys.argv[2:]:
        before = len(failures)
        try:
            CHECKS[name]()
        except (RuntimeError, subprocess.TimeoutExpired) as error:
            failures.append(f"{name}: {error}")
        print(("ok   " if len(failures) == before else "FAIL ") + name, flush=True)
    return uicheck.report("PASS: desktop conventions")


if __name__ == "__main__":
    sys.exit(main())
