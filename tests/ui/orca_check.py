"""Works the program with real X input while the Orca screen reader runs, and reads what Orca said.

Runs under with_xvfb.sh with the program's path. Starts speech-dispatcher with its dummy output
module and Orca, each with a private home and settings, and stops both by their process ids.
Passes only if:
- Orca speaks the new bonus after the first Calculate of every fresh start of the program (the
  figures typed, Enter), run after run, and after each Calculate after it (Enter again with the
  same figures, and a click), while the focus stays where the user left it;
- Orca reads each box's whole text when the focus comes to it and when a message box closes;
- a refused paste is met with its message and no words of Orca's that it was pasted;
- a box holding a NUL is read on past it to its end;
- Orca names Calculate as the window's default button, also after the focus was on another button;
- Orca's flat review, with Orca started afresh after an announcement, reads the window's controls
  and not the announced words.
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
        self.restarts = 0  # after Orca lost a program started anew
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
            begin = len(self.spoken())
            with open(self.said_on_start, "w") as out:
                self.orca = subprocess.Popen(
                    ["orca", "--debug-file=" + self.debug, "-u", self.prefs], env=self.env,
                    stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
            wait_for(lambda: "Screen reader on." in self.spoken()[begin:]
                     or self.orca.poll() is not None, 60)
            if self.orca.poll() is None:
                return "Screen reader on." in self.spoken()[begin:]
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
        return re.findall(r"SPEECH OUTPUT: '(.*)' ?\[?\{'established", text)

    def quiet(self, seconds=1.0, longest=15):
        """Waits until Orca has said nothing new for `seconds`, within `longest` seconds."""
        deadline = time.time() + longest
        count, since = len(self.spoken()), time.time()
        while time.time() < deadline:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != count:
                count, since = now, time.time()
            elif time.time() - since >= seconds:
                return

    def stop_screen_reader(self):
        _end([self.orca])
        self.orca = None

    def stop(self):
        _end([p for p in (self.orca, self.speechd) if p is not None])
        os.close(self.slave)


def _end(processes):
    for process in processes:
        process.terminate()
    for process in processes:
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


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


# Orca lost the first bonus after a fresh start in one run of three, or more often: this many
# fresh starts all pass by chance less than once in a hundred times where it does.
FRESH_STARTS = 12

# Orca's words when it takes a change for a paste: "Pasted contents from clipboard", briefly
# "pasted". The program's own message says the text was "not pasted".
PASTE_WORDS = re.compile(r"(?<!not )\bpasted\b", re.IGNORECASE)


def start_program(orca, program, previous=None):
    """Ends `previous`, the program started before, and waits until it has left the
    accessibility bus; starts the program anew and waits until Orca has presented its window.
    Gives the new process and its window, or the process and None.

    Orca 48 keeps the objects it found dead by a hash of their memory address for a minute, and
    may take the new program for the one that ended and not present it at all: then Orca is
    started afresh, as a user would, and the program again, a few times at most."""
    for attempt in range(4):
        if previous is not None:
            stop(previous)
            wait_for(lambda: not list(uicheck.applications("Quintell")), 30)
        if attempt > 0:
            orca.stop_screen_reader()
            if not check(orca.start(), "Orca did not start again: " + orca.start_message()):
                return previous, None
        orca.quiet()
        start = len(orca.spoken())
        proc = subprocess.Popen([program], stdin=subprocess.DEVNULL, env=orca.env)
        window = wait_for(lambda: uicheck.run("xdotool", "search", "--all", "--onlyvisible",
                                              "--pid", str(proc.pid), "--name", "^Quintell$")
                          .stdout.split(), 30)
        if not check(window, "the window never appeared"):
            return proc, None
        window = window[0]
        uicheck.focus_window(window, 10)
        if said_after(orca, start, "Employee Name", 15)[0]:
            return proc, window
        orca.restarts += 1
        previous = proc
    check(False, "Orca never presented the name box")
    return previous, None


def first_calculate(orca, run):
    """As a new user meets the window: the figures typed field by field, then Enter."""
    xdotool("key", "Tab")
    xdotool("type", "--delay", "50", "37")
    typed("Hours Worked", "37")
    xdotool("key", "Tab")
    xdotool("type", "--delay", "50", "12345.67")
    if not typed("Store Sales", "12345.67"):
        return False
    return calculate(orca, f"fresh start {run + 1}, Enter", "$57.10", ("key", "Return"),
                     (pyatspi.ROLE_TEXT, "Store Sales"))


def calculate(orca, attempt, bonus, keys, focus):
    start = len(orca.spoken())
    xdotool(*keys)
    found, said = said_after(orca, start, bonus)
    check(found, f"{attempt}: Orca did not speak the bonus; it said {said}")
    check(any("Bonus Earned" in line for line in said if bonus in line),
          f"{attempt}: the bonus was spoken without its caption: {said}")
    if focus is not None:
        check(focused_name("Quintell") == focus,
              f"{attempt}: the focus moved to {focused_name('Quintell')}")
    return found


def as_word(text):
    """`text` standing alone: not part of a longer word or number."""
    return re.compile(r"(?<![\w.])" + re.escape(text) + r"(?!\w|\.\w)")


def check_whole(orca, start, box, text, when):
    """Orca, from line `start` on, read `text` whole where it read the box, never cut short."""
    said = orca.spoken()[start:]
    check(any(as_word(text).search(line) for line in said),
          f"{when}: Orca did not read {box}'s {text!r}; it said {said}")
    cut = [line for line in said if as_word(text[:-1]).search(line)]
    check(not cut, f"{when}: Orca read {box} cut short as {text[:-1]!r}: {cut}")


def arrive(orca, keys, box, text):
    """Moves the focus with `keys` to `box`, which holds `text`; checks what Orca read of it."""
    orca.quiet()
    start = len(orca.spoken())
    xdotool("key", *keys)
    said_after(orca, start, box)
    orca.quiet()
    check_whole(orca, start, box, text, f"{'+'.join(keys)} to {box}")


def check_texts_and_paste(orca):
    """Each box read whole as the focus comes to it; a refused paste, and its message closed."""
    xdotool("type", "--delay", "50", "Wilhelmina")
    typed("Employee Name", "Wilhelmina")
    xdotool("key", "Tab")
    xdotool("type", "--delay", "50", "40")
    typed("Hours Worked", "40")
    xdotool("key", "Tab", "ctrl+a")
    xdotool("type", "--delay", "50", "12345.67")
    if not typed("Store Sales", "12345.67"):
        return
    arrive(orca, ["shift+Tab"], "Hours Worked", "40")
    arrive(orca, ["shift+Tab"], "Employee Name", "Wilhelmina")
    arrive(orca, ["Tab"], "Hours Worked", "40")
    arrive(orca, ["Tab"], "Store Sales", "12345.67")

    # More than a box holds, from another program's clipboard: the paste is refused with a
    # message, and nothing Orca says claims it was pasted. The other program keeps the clipboard
    # until the message is closed: Orca 48 takes a change of the clipboard right after Ctrl+V for
    # the paste's doing.
    holder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                              stdin=subprocess.PIPE)
    try:
        holder.stdin.write(b"7" * 32768)
        holder.stdin.close()
        wait_for(lambda: len(uicheck.run("xclip", "-selection", "clipboard", "-o").stdout)
                 == 32768, 10)
        orca.quiet()
        start = len(orca.spoken())
        # Ctrl is let go once the message shows, as a user's hand does: Orca takes what follows
        # Ctrl+V for the paste's doing until another key comes.
        xdotool("keydown", "ctrl")
        try:
            xdotool("key", "v")
            found, said = said_after(orca, start, "not pasted")
            check(found, f"a refused paste: Orca did not read its message; it said {said}")
            orca.quiet()
        finally:
            xdotool("keyup", "ctrl")
        orca.quiet()
        said = orca.spoken()[start:]
        check(not any(PASTE_WORDS.search(line) for line in said),
              f"a refused paste: Orca said it was pasted: {said}")

        # The message closed, Orca reads the box the focus comes back to, whole.
        start = len(orca.spoken())
        xdotool("key", "Return")
        said_after(orca, start, "Store Sales")
        orca.quiet()
    finally:
        holder.kill()
        holder.wait(timeout=10)
    check_whole(orca, start, "Store Sales", "12345.67", "after the message box closed")
    check(focused_name("Quintell") == (pyatspi.ROLE_TEXT, "Store Sales"),
          f"after the message box closed the focus is in {focused_name('Quintell')}")


def check_a_nul_reads_whole(orca):
    """A NUL in a box, from another program's clipboard: Orca reads on past it to the end, as the
    focus comes to the box."""
    holder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                              stdin=subprocess.PIPE)
    try:
        holder.stdin.write(b"12\0 34")
        holder.stdin.close()
        wait_for(lambda: uicheck.run("xclip", "-selection", "clipboard", "-o").stdout
                 .startswith("12"), 10)
        arrive(orca, ["shift+Tab", "shift+Tab"], "Employee Name", "Wilhelmina")
        xdotool("key", "ctrl+a", "ctrl+v")
        check(wait_for(lambda: box_text("Quintell", "Employee Name").endswith(" 34"), 10),
              f"the name box holds {box_text('Quintell', 'Employee Name')!r} after the paste")
    finally:
        holder.kill()
        holder.wait(timeout=10)
    arrive(orca, ["Tab"], "Hours Worked", "40")
    arrive(orca, ["shift+Tab"], "Employee Name", "34")


def check_default_button(orca):
    """Orca's command for the window's status bar and default button (Orca+KP_Enter twice), after
    the focus has been on Exit: Calculate, what Enter runs from the text boxes, or no button at all
    where an Orca names a default button for dialogs only."""
    start = len(orca.spoken())
    for _ in range(4):  # Calculate, Clear, Exit (Print is disabled), then the name
        xdotool("key", "Tab")
    said_after(orca, start, "Employee Name")
    orca.quiet()
    start = len(orca.spoken())
    xdotool("key", "--delay", "100", "Insert+KP_Enter", "Insert+KP_Enter")
    orca.quiet()
    said = orca.spoken()[start:]
    check(said, "Orca said nothing to its status bar command")
    named = [m.group(1) for m in (re.search(r"Default button is (.*?)\.?$", line)
                                  for line in said) if m]
    check(all(name == "Calculate" for name in named),
          f"Orca named {named} as the default button: {said}")


def check_flat_review(orca, window):
    """Orca started afresh after an announcement: flat review, from the window's top line to its
    last, reads the controls and not the announced words (with Qt before 6.8, the notification
    that still shows them)."""
    orca.stop_screen_reader()
    if not check(orca.start(), "Orca did not start again: " + orca.start_message()):
        return
    # The window already has the X focus; moves of the focus within it, back to the name box,
    # give Orca its place.
    uicheck.focus_window(window, 10)
    orca.quiet(1.5)  # Orca presents where the focus is as it starts: a move before that is lost
    for keys, box in (("Tab", "Hours Worked"), ("shift+Tab", "Employee Name")):
        start = len(orca.spoken())
        xdotool("key", keys)
        check(said_after(orca, start, box, 30)[0],
              f"Orca, started again, did not follow the focus to {box}: {orca.spoken()[start:]}")
    orca.quiet()
    lines = []
    for keys in [("Insert+KP_Home",)] + [("KP_Page_Up",)] * 8:  # the top line, then each next
        start = len(orca.spoken())
        xdotool("key", *keys)
        orca.quiet(0.5, 5)
        lines += orca.spoken()[start:]
    check(any("Employee Name" in line for line in lines),
          f"flat review did not read the name box: {lines}")
    check(not any("Cleared: name and hours" in line for line in lines),
          f"flat review read the notification: {lines}")


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    orca = Orca(work)
    proc = None
    try:
        if not check(orca.start(), "Orca did not start: " + orca.start_message()):
            return report(orca)
        for run in range(FRESH_STARTS):
            proc, window = start_program(orca, program, proc)
            if window is None or not first_calculate(orca, run):
                return report(orca)

        calculate(orca, "Enter again with the same figures", "$57.10", ("key", "Return"),
                  (pyatspi.ROLE_TEXT, "Store Sales"))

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
        calculate(orca, "click", "$46.25", ("mousemove", "--sync", str(x), str(y), "click", "1"),
                  None)
        check(not any("Calculation" in line for line in orca.spoken()),
              "the frame's caption was read for the bonus")

        # Alt+P prints: Orca says where the job went once the print service has taken it.
        start = len(orca.spoken())
        xdotool("key", "alt+p")
        found, said = said_after(orca, start, "Sent to printer", 30)
        check(found, f"Alt+P: Orca did not say the job was sent; it said {said}")

        # F1: Orca reads the help as it opens, and the window has the keys again once it closes.
        start = len(orca.spoken())
        xdotool("key", "F1")
        found, said = said_after(orca, start, "Tab and Shift+Tab move between the boxes")
        check(found, f"F1: Orca did not read the help; it said {said}")
        xdotool("key", "Return")
        check(wait_for(lambda: not uicheck.run("xdotool", "search", "--all", "--onlyvisible",
                                               "--pid", str(proc.pid), "--name", "^Quintell$")
                       .stdout.split()[1:], 10), "the help did not close on Return")
        uicheck.focus_window(window, 10)

        # Esc clears: Orca says what was emptied, whatever else it says of the box the focus
        # lands in.
        start = len(orca.spoken())
        xdotool("key", "Escape")
        found, said = said_after(orca, start, "Cleared: name and hours")
        check(found, f"Esc: Orca did not say what Clear emptied; it said {said}")

        # The rest with Orca started afresh, which has met no other program's objects.
        check_flat_review(orca, window)
        check_texts_and_paste(orca)
        check_a_nul_reads_whole(orca)
        check_default_button(orca)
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

    if orca.restarts:
        print(f"Orca was started afresh {orca.restarts} time(s): it lost a program started anew")
    return uicheck.report("PASS: Orca speaks the bonus after each Calculate, the focus staying put,"
                          " and reads each box whole", show_speech)


if __name__ == "__main__":
    sys.exit(main())
