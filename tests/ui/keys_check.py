"""The keyboard rules with real X input, under whatever platform theme the environment names.

Runs under with_xvfb.sh with the program's path. Types with xdotool as a user does and reads the
window over AT-SPI: Return and keypad Enter in a text box calculate without moving the focus, an
edit of any box after a Calculate disables Print and has the bonus say it is out of date until the
next Calculate, Esc clears and leaves the window open, Alt+P types nothing while Print is disabled, a message closed
with Return leaves the window active with the focus and the keys back in the box that had them,
and Alt+X ends the program with status 0.
"""
import subprocess
import sys

import pyatspi

import uicheck
from uicheck import app_nodes, check, exit_status, focus_window, stop, wait_for, xdotool


class Window:
    """What the window shows, read over AT-SPI each time it is asked."""

    def nodes(self):
        return app_nodes("quintell")

    def text(self, box):
        for node in self.nodes():
            if node.getRole() == pyatspi.ROLE_TEXT and node.name == box:
                return node.queryText().getText(0, -1)
        return None

    def bonus(self):
        for node in self.nodes():
            if node.getRole() == pyatspi.ROLE_LABEL and any(
                    r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                    and r.getTarget(0).name == "Bonus Earned" for r in node.getRelationSet()):
                return node.name
        return None

    def bonus_description(self):
        for node in self.nodes():
            if node.getRole() == pyatspi.ROLE_LABEL and any(
                    r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                    and r.getTarget(0).name == "Bonus Earned" for r in node.getRelationSet()):
                return node.description
        return None

    def focused(self):
        for node in self.nodes():
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node.name
        return None

    def active(self):
        """Whether the window is the active one, as a screen reader is told. Qt has given a
        dialog's window the frame role, and may give it the dialog role."""
        return any(node.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG)
                   and node.name == "Quintell" and node.getState().contains(pyatspi.STATE_ACTIVE)
                   for node in self.nodes())

    def print_enabled(self):
        for node in self.nodes():
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Print":
                return node.getState().contains(pyatspi.STATE_ENABLED)
        return None


def main():
    proc = subprocess.Popen([sys.argv[1]], stdin=subprocess.DEVNULL)
    try:
        window_id = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Quintell$"), 30)
        if not check(window_id, "the window never appeared"):
            return report()
        window_id = window_id.split()[0]
        focus_window(window_id, 10)
        window = Window()
        if not check(wait_for(lambda: window.focused() == "Employee Name", 30),
                     f"the focus starts in {window.focused()!r}"):
            return report()

        def typed(box, text):
            xdotool("type", "--delay", "40", "--", text)
            return check(wait_for(lambda: window.text(box) == text),
                         f"{box} shows {window.text(box)!r} after typing {text!r}")

        xdotool("key", "Tab")
        typed("Hours Worked", "37")
        xdotool("key", "Tab")
        typed("Store Sales", "12345.67")
        xdotool("key", "Return")
        check(wait_for(lambda: window.bonus() == "$57.10"),
              f"Return in a text box left the bonus {window.bonus()!r}")
        check(window.focused() == "Store Sales", f"Return moved the focus to {window.focused()!r}")

        xdotool("key", "ctrl+a")
        typed("Store Sales", "10000")
        xdotool("key", "KP_Enter")
        check(wait_for(lambda: window.bonus() == "$46.25"),
              f"keypad Enter in a text box left the bonus {window.bonus()!r}")

        edits_hold_print_back(window)

        xdotool("key", "Escape")
        check(wait_for(lambda: window.text("Hours Worked") == ""), "Esc did not clear the hours")
        check(window.text("Store Sales") == "10000", "Esc cleared the sales")
        check(wait_for(lambda: window.print_enabled() is False), "Esc left Print enabled")
        check(proc.poll() is None and window.focused() == "Employee Name",
              f"after Esc the program ended or the focus is in {window.focused()!r}")

        typed("Employee Name", "Ann")
        xdotool("key", "alt+p")
        xdotool("type", "--delay", "40", "x")  # every key before it has arrived once x has
        check(wait_for(lambda: window.text("Employee Name") == "Annx"),
              f"Alt+P with Print disabled typed into the name: {window.text('Employee Name')!r}")

        # No window manager runs here to hand the window back its activation when a message
        # closes, as none does on a desktop without one: the window takes it back itself.
        xdotool("key", "Tab")
        typed("Hours Worked", "40000")
        xdotool("key", "Tab")
        xdotool("key", "ctrl+a")
        typed("Store Sales", "1e20")
        xdotool("key", "Return")
        shown = wait_for(lambda: len(windows_named_quintell()) == 2)
        if check(shown, "no message after a Calculate whose hours are too many"):
            xdotool("key", "Return")
            check(wait_for(lambda: len(windows_named_quintell()) == 1),
                  "Return did not close the message")
            check(wait_for(window.active), "the window is not active after the message")
            check(wait_for(lambda: window.focused() == "Store Sales"),
                  f"after the message the focus is in {window.focused()!r}")
            xdotool("type", "--delay", "40", "5")
            check(wait_for(lambda: window.text("Store Sales") == "1e205"),
                  f"a key after the message left the sales {window.text('Store Sales')!r}")

        xdotool("key", "alt+x")
        status = exit_status(proc, 10)
        check(status == 0, f"Alt+X ended the program with status {status}")
        return report()
    finally:
        stop(proc)


def edits_hold_print_back(window):
    """From the sales box after a Calculate of 10000 sales, 37 hours: an edit of each box holds
    Print back and the bonus, still shown, says it is out of date, until Return calculates anew.
    The name too: a page pairs it with the bonus."""
    def keys(box, typed, shows):
        xdotool("type", "--delay", "40", "--", typed)
        return check(wait_for(lambda: window.text(box) == shows),
                     f"{box} shows {window.text(box)!r} after typing {typed!r}, not {shows!r}")

    def says_out_of_date():
        return "Calculate" in (window.bonus_description() or "")

    def current(bonus, after):
        check(wait_for(lambda: window.bonus() == bonus and window.print_enabled()),
              f"{after}: the bonus reads {window.bonus()!r}, Print enabled: "
              f"{window.print_enabled()}")
        check(not says_out_of_date(),
              f"{after}: the bonus is described as {window.bonus_description()!r}")

    def out_of_date(bonus, after):
        check(wait_for(lambda: window.print_enabled() is False),
              f"{after}: Print is still enabled")
        check(wait_for(says_out_of_date),
              f"{after}: the bonus is described as {window.bonus_description()!r}")
        check(window.bonus() == bonus, f"{after}: the bonus reads {window.bonus()!r}")

    current("$46.25", "keypad Enter")
    keys("Store Sales", "5", "100005")
    out_of_date("$46.25", "a digit typed in the sales")
    xdotool("key", "BackSpace")
    check(wait_for(lambda: window.text("Store Sales") == "10000"), "BackSpace erased nothing")
    out_of_date("$46.25", "the digit erased again")
    xdotool("key", "Return")
    current("$46.25", "Return after the sales were edited")

    xdotool("key", "shift+Tab")  # Tab into a box selects its text: typing replaces it
    check(wait_for(lambda: window.focused() == "Hours Worked"),
          f"Shift+Tab from the sales led to {window.focused()!r}")
    keys("Hours Worked", "40", "40")
    out_of_date("$46.25", "new hours typed")
    xdotool("key", "Return")
    current("$50.00", "Return after the hours were edited")

    xdotool("key", "shift+Tab")
    check(wait_for(lambda: window.focused() == "Employee Name"),
          f"Shift+Tab from the hours led to {window.focused()!r}")
    keys("Employee Name", "Bob", "Bob")
    out_of_date("$50.00", "a name typed")
    xdotool("key", "alt+p")
    keys("Employee Name", "x", "Bobx")  # every key before it has arrived once x has
    check(len(windows_named_quintell()) == 1, "Alt+P after an edit of the name printed")
    xdotool("key", "Return")
    current("$50.00", "Return after the name was edited")
    xdotool("key", "Tab")
    xdotool("key", "Tab")
    check(wait_for(lambda: window.focused() == "Store Sales"),
          f"two Tabs from the name led to {window.focused()!r}")


def windows_named_quintell():
    """The window and, while one shows, its message: both are titled Quintell."""
    return xdotool("search", "--onlyvisible", "--name", "^Quintell$").split()


def report():
    return uicheck.report("PASS: the keyboard rules hold with real X input")


if __name__ == "__main__":
    sys.exit(main())
