"""Works the program with real X input while the Orca screen reader runs, and reads what Orca said.

Runs under with_xvfb.sh with the program's path. Starts speech-dispatcher with its dummy output
module and Orca, each with a private home and settings, and stops both by their process ids.
Passes only if Orca speaks the new bonus after each Calculate (Enter, and again Enter with the same
figures, and a click) while the focus stays where the user left it.
"""
import os
import pty
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

import pyatspi

import uicheck
from uicheck import app_nodes, check, stop, wait_for


class Orca:
    """Orca and the speech server it talks to, in a home of their own."""

    def __init__(self, work):
        self.home = os.path.join(work, "home")
        conf = os.path.join(self.home, ".config", "speech-dispatcher")
        os.makedirs(conf)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            # The dummy module speaks nothing; libao lets it start without a sound server.
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    'AudioOutputMethod "libao"\n')
        self.env = dict(os.environ, HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        # Orca block-buffers a debug file, but writes a terminal line by line: its debug output
        # goes to a pseudo-terminal that a thread of ours reads as it comes.
        master, slave = pty.openpty()
        tty.setraw(slave)
        self.debug = os.ttyname(slave)
        self.output = []
        self.reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self.reader.start()
        self.slave = slave
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
             "unix_socket", "--socket-path", "default"], env=self.env,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: os.path.exists(socket), 20):
            raise RuntimeError("speech-dispatcher did not start")
        prefs = os.path.join(work, "orca-prefs")
        os.makedirs(prefs)
        self.prefs = prefs
        self.said_on_start = os.path.join(work, "orca.out")
        self.orca = None

    def start(self):
        """Starts Orca; gives whether it said it is on.

        Orca refuses to start beside any other Orca of the same user, whatever its session, and
        --replace would kill that one. Another test's Orca on this machine is waited for, in
        bounded turns, and never stopped."""
        for _ in range(20):
            wait_for(lambda: not subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                                capture_output=True).stdout, 120, step=0.5)
            with open(self.said_on_start, "w") as out:
                self.orca = subprocess.Popen(
                    ["orca", "--debug-file=" + self.debug, "-u", self.prefs], env=self.env,
                    stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
            wait_for(lambda: "Screen reader on." in self.spoken() or self.orca.poll() is not None,
                     60)
            if self.orca.poll() is None:
                return "Screen reader on." in self.spoken()
            if "already running" not in self.start_message():
                return False
            time.sleep(random.uniform(0.5, 2))  # the other one started at the same moment
        return False

    def start_message(self):
        with open(self.said_on_start) as out:
            return out.read().strip()

    def _read(self, master):
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                return
            if not chunk:
                return
            self.output.append(chunk)

    def spoken(self):
        """Everything Orca has sent to speech so far, in order."""
        text = b"".join(list(self.output)).decode("utf-8", errors="replace")
        return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{'established", text)

    def stop(self):
        processes = [p for p in (self.orca, self.speechd) if p is not None]
        for process in processes:
            process.terminate()
        for process in processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        os.close(self.slave)


def xdotool(*args):
    # Every step builds on the one before: a failing xdotool ends the check where it failed.
    return uicheck.xdotool(*args, check=True)


def focused_name(app_name):
    for node in app_nodes(app_name):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return (node.getRole(), node.name)
    return None


def box_text(app_name, box):
    for node in app_nodes(app_name):
        if node.getRole() == pyatspi.ROLE_TEXT and node.name == box:
            return node.queryText().getText(0, -1)
    return None


def typed(box, text):
    """Waits until the box shows what was typed: X delivers keys later than xdotool returns."""
    shown = wait_for(lambda: box_text("Quintell", box) == text, 15)
    return check(shown, f"{box} shows {box_text('Quintell', box)!r}, not the typed {text!r}")


def said_after(orca, start, wanted, seconds=15):
    """What Orca said from line `start` on, once it has said something containing `wanted`."""
    found = wait_for(lambda: any(wanted in line for line in orca.spoken()[start:]), seconds)
    return found, orca.spoken()[start:]


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    orca = Orca(work)
    proc = None
    try:
        if not check(orca.start(), "Orca did not start: " + orca.start_message()):
            return report(orca)
        proc = subprocess.Popen([program], stdin=subprocess.DEVNULL, env=orca.env)
        window = wait_for(
            lambda: uicheck.run("xdotool", "search", "--name", "^Quintell$").stdout.split(), 30)
        if not check(window, "the window never appeared"):
            return report(orca)
        window = window[0]
        xdotool("windowfocus", "--sync", window)
        if not check(said_after(orca, 0, "Employee Name", 30)[0],
                     "Orca never presented the name box"):
            return report(orca)

        # Typed as a user types, field by field; Orca keeps up with each move.
        xdotool("key", "Tab")
        xdotool("type", "--delay", "50", "37")
        typed("Hours Worked", "37")
        xdotool("key", "Tab")
        check(said_after(orca, 0, "Store Sales")[0], "Orca never presented the sales box")
        xdotool("type", "--delay", "50", "12345.67")
        if not typed("Store Sales", "12345.67"):
            return report(orca)

        for attempt in ("Enter", "Enter again with the same figures"):
            start = len(orca.spoken())
            xdotool("key", "Return")
            found, said = said_after(orca, start, "$57.10")
            check(found, f"{attempt}: Orca did not speak the bonus; it said {said}")
            check(any("Bonus Earned" in line for line in said if "$57.10" in line),
                  f"{attempt}: the bonus was spoken without its caption: {said}")
            check(focused_name("Quintell") == (pyatspi.ROLE_TEXT, "Store Sales"),
                  f"{attempt}: the focus moved to {focused_name('Quintell')}")

        # A click on Calculate: the mouse gives the button the focus, as any click does.
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "50", "10000")
        if not typed("Store Sales", "10000"):
            return report(orca)
        geometry = dict(line.split("=") for line in xdotool(
            "getwindowgeometry", "--shell", window).splitlines())
        # The control table's place of Calculate, grown as the window has from its 279 pixels.
        scale = int(geometry["WIDTH"]) / 279
        x = int(geometry["X"]) + round((765 + 1215 // 2) // 15 * scale)
        y = int(geometry["Y"]) + round((2858 + 495 // 2) // 15 * scale)
        start = len(orca.spoken())
        xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        found, said = said_after(orca, start, "$46.25")
        check(found, f"click: Orca did not speak the new bonus; it said {said}")
        check(not any("Calculation" in line for line in orca.spoken()),
              "the frame's caption was read for the bonus")

        # Esc clears: Orca says what was emptied, whatever else it says of the box the focus
        # lands in.
        start = len(orca.spoken())
        xdotool("key", "Escape")
        found, said = said_after(orca, start, "Cleared: name and hours")
        check(found, f"Esc: Orca did not say what Clear emptied; it said {said}")
        return report(orca)
    finally:
        if proc is not None:
            stop(proc)
        orca.stop()
        shutil.rmtree(work, ignore_errors=True)


def report(orca):
    def show_speech():
        print("Orca said:")
        for line in orca.spoken():
            print("  ", line)

    return uicheck.report("PASS: Orca speaks the bonus after each Calculate, the focus staying put",
                          show_speech)


if __name__ == "__main__":
    sys.exit(main())
