"""Reads and works the running window as a screen reader does, over AT-SPI.

Started with the program's path; starts it, checks what the accessibility tree says of every
control, types through the text interface, presses Calculate through the action interface and
waits for the bonus label's name-change event and for the announcement or notification that
speaks the bonus; the notification takes no room on screen.
Then sets, inserts and pastes texts too long for a box through the editable-text interface: each
is refused whole, answered false, with a message that says so; a text that fits is answered true.
A box holding a NUL reads whole. Last, an edit of the hours holds Print back and has the bonus
described as out of date until Calculate is pressed again.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import uicheck
from uicheck import applications, check, failures, has_buttons, stop, walk, walk_with_depth


def find_app(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in applications(name):
            # The window may still be on its way.
            if has_buttons(walk(app)):
                return app
        time.sleep(0.2)
    return None


def main():
    program = sys.argv[1]
    proc = subprocess.Popen([program], stdin=subprocess.DEVNULL)
    try:
        app = find_app("Quintell")
        if app is None:
            print("FAIL: the window never appeared on the accessibility bus")
            return 1
        nodes = list(walk_with_depth(app))
        by_role = {}
        for node, _ in nodes:
            by_role.setdefault(node.getRole(), []).append(node)

        texts = {n.name: n for n in by_role.get(pyatspi.ROLE_TEXT, [])}
        for name in ("Employee Name", "Hours Worked", "Store Sales"):
            check(name in texts, f"no text box named {name!r}; text boxes: {sorted(texts)}")

        buttons = {n.name: n for n in by_role.get(pyatspi.ROLE_PUSH_BUTTON, [])}
        check(sorted(buttons) == ["Calculate", "Clear", "Exit", "Print"],
              f"buttons named {sorted(buttons)}")

        def enabled(node):
            return node.getState().contains(pyatspi.STATE_ENABLED)

        # The one Enter clicks from anywhere but another button.
        defaults = sorted(n.name for n in buttons.values()
                          if n.getState().contains(pyatspi.STATE_IS_DEFAULT))
        check(defaults == ["Calculate"], f"default buttons: {defaults}")
        if "Print" in buttons:
            check(not enabled(buttons["Print"]), "Print is enabled at start")
        for name in ("Calculate", "Clear", "Exit"):
            if name in buttons:
                check(enabled(buttons[name]), f"{name} is not enabled")

        bonus = [n for n in by_role.get(pyatspi.ROLE_LABEL, []) if "Bonus Earned" in labelled_by(n)]
        check(len(bonus) == 1, f"{len(bonus)} labels labelled 'Bonus Earned'")
        if failures or not bonus:
            return report(nodes)
        bonus = bonus[0]
        # Empty, it reads as its caption, never as its frame's ("Calculation").
        check(bonus.name == "Bonus Earned", f"bonus label starts as {bonus.name!r}")

        for name, value in (("Employee Name", "Wilhelmina"), ("Hours Worked", "37"),
                            ("Store Sales", "12345.67")):
            texts[name].queryEditableText().setTextContents(value)
            shown = texts[name].queryText().getText(0, -1)
            check(shown == value, f"{name} reads {shown!r} after typing {value!r}")

        announced = []
        notified = []

        def on_name_change(event):
            if event.source.getRole() == pyatspi.ROLE_LABEL and "Bonus Earned" in labelled_by(event.source):
                announced.append(event.source.name)

        def on_showing(event):
            try:
                role = event.source.getRole()
            except GLib.GError:
                return  # an object that has gone since, such as a closed message's button
            if role == pyatspi.ROLE_NOTIFICATION and event.detail1:
                notified.append(event.source.name)

        def on_announcement(event):
            if isinstance(event.any_data, str):
                notified.append(event.any_data)

        pyatspi.Registry.registerEventListener(on_name_change,
                                               "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(on_announcement, "object:announcement")
        action = buttons["Calculate"].queryAction()
        check(action.nActions >= 1, "Calculate offers no action")
        pressed = []
        started = time.time()

        def step():
            if not pressed:
                pressed.append(action.doAction(0))
            if (announced and notified) or time.time() - started > 10:
                pyatspi.Registry.stop()
                return False
            return True

        GLib.timeout_add(100, step)
        pyatspi.Registry.start()
        check(announced and announced[-1] == "$57.10",
              f"name-change events on the bonus label: {announced}")
        check(bonus.name == "$57.10", f"bonus label reads {bonus.name!r}")
        # What a screen reader speaks where the focus stays: an announcement (Qt 6.8 and later),
        # or a notification that shows.
        check(notified == ["Bonus Earned $57.10"], f"announced or notified: {notified}")
        # The notification takes no room: a reader's review of what the screen shows passes it
        # over.
        notes = by_role.get(pyatspi.ROLE_NOTIFICATION, [])
        check(len(notes) == 1, f"{len(notes)} notifications")
        for node in notes:
            area = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check(area.width * area.height == 0,
                  f"the notification shows {area.width}x{area.height} pixels")
        check(enabled(buttons["Print"]), "Print is not enabled after Calculate")
        check_refused_whole(app, texts["Store Sales"], "12345.67")
        check_all_of_a_text_with_a_nul_reads(texts["Employee Name"])
        check(bonus.name == "$57.10", f"bonus label reads {bonus.name!r} after the refusals")
        check_edits_hold_print_back(texts["Hours Worked"], buttons, bonus)
        return report(nodes)
    finally:
        stop(proc)


def check_edits_hold_print_back(hours, buttons, bonus):
    """An assistive tool's edit of the hours after a Calculate: Print is no longer enabled, and
    the bonus, still shown, is described as out of date until Calculate is pressed again."""
    def says_out_of_date():
        return "Calculate" in (bonus.description or "")

    hours.queryEditableText().setTextContents("160")
    check(uicheck.wait_for(lambda: not buttons["Print"].getState().contains(pyatspi.STATE_ENABLED)),
          "Print is enabled after the hours were edited")
    check(uicheck.wait_for(says_out_of_date),
          f"after the hours were edited the bonus is described as {bonus.description!r}")
    check(bonus.name == "$57.10", f"after the hours were edited the bonus reads {bonus.name!r}")
    buttons["Calculate"].queryAction().doAction(0)
    check(uicheck.wait_for(lambda: bonus.name == "$246.91"),
          f"Calculate for 160 hours left the bonus reading {bonus.name!r}")
    check(uicheck.wait_for(lambda: not says_out_of_date()),
          f"after Calculate the bonus is described as {bonus.description!r}")
    check(buttons["Print"].getState().contains(pyatspi.STATE_ENABLED),
          "Print is not enabled after Calculate")


LONGEST = 32767


def check_refused_whole(app, box, kept):
    """Each way an assistive tool edits `box` with a text too long for it: the edit answers
    false, the box keeps `kept`, and a message says why, in full, with the room the box has."""
    editable = box.queryEditableText()
    # A figure that Qt's own limit would cut to "1234" beyond 32,763 blanks, read as 1234.
    issue = " " * (LONGEST - 4) + "12345.67"
    digits = "1" * (LONGEST - len(kept) + 1)
    with_nul = "12\0 34" + "5" * LONGEST
    routes = [
        ("set", lambda: editable.setTextContents(issue), LONGEST),
        ("insert", lambda: editable.insertText(len(kept), digits, len(digits)),
         LONGEST - len(kept)),
        ("paste", lambda: paste_from_another_program(app, editable, with_nul),
         LONGEST - len(kept)),
    ]
    for route, edit, room in routes:
        answer = edit()
        check(answer is False, f"{route}: a refused edit answered {answer!r}, not False")
        sentence = ("The text was not entered: it is too long for the box"
                    f" (characters left: {room}).")
        said = answer_message(app)
        check(said == sentence, f"{route}: the message said {said!r}, not {sentence!r}")
        shown = box.queryText().getText(0, -1)
        check(shown == kept, f"{route}: the box holds {len(shown)} characters, not {kept!r}")
    # What fits is taken, and answered so.
    for route, edit, expected in [
        ("insert", lambda: editable.insertText(len(kept), "9", 1), kept + "9"),
        ("set", lambda: editable.setTextContents(kept), kept),
    ]:
        answer = edit()
        check(answer is True, f"{route} of a text that fits answered {answer!r}, not True")
        shown = box.queryText().getText(0, -1)
        check(shown == expected, f"{route} of a text that fits: the box holds {shown!r}")


def check_all_of_a_text_with_a_nul_reads(box):
    """A NUL in a box: the reader is given the whole text, the NUL as the sign for it, at the
    same offsets as the box's own."""
    editable = box.queryEditableText()
    text = box.queryText()
    before = text.getText(0, -1)
    # D-Bus carries no NUL to the box either: it comes from another program's clipboard.
    editable.setTextContents("")
    check(paste_from_another_program(None, editable, "12\0 34") is True,
          "pasting a text with a NUL was refused")
    read = text.getText(0, -1)
    check(read == "12\u2400 34", f"a box holding '12', NUL, ' 34' reads {read!r}")
    check(text.characterCount == 6, f"it reads as {text.characterCount} characters, not 6")
    after = text.getText(3, 6)
    check(after == " 34", f"past the NUL it reads {after!r}")
    editable.setTextContents(before)


def paste_from_another_program(app, editable, text):
    """Pastes `text` through the editable-text interface from a clipboard that xclip holds, and
    gives the answer. With `app`, waits for the message box the paste brings."""
    holder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                              stdin=subprocess.PIPE)
    try:
        holder.stdin.write(text.encode())
        holder.stdin.close()
        uicheck.wait_for(lambda: uicheck.run("xclip", "-selection", "clipboard", "-o").stdout
                         .startswith("12"), 10)
        answer = editable.pasteText(0)
        # The box reads the clipboard while xclip still holds it.
        if app is not None:
            uicheck.wait_for(lambda: message_box(app) is not None, 10)
        return answer
    finally:
        holder.kill()
        holder.wait(timeout=10)


def message_box(app):
    """The message box the program shows, or None. A box that closes while its tree is read takes
    its nodes with it, and asking a node that has gone raises: a tree that changed under the walk
    holds no box, and the caller, waiting for one to show or to go, asks again."""
    try:
        for node in walk(app):
            if node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                return node
    except GLib.GError:
        pass
    return None


def answer_message(app):
    """Waits for the program's message box, presses its button and gives what it said (the
    longest of its labels), or None where none showed."""
    shown = uicheck.wait_for(lambda: message_box(app), 10)
    if shown is None:
        return None
    nodes = list(walk(shown))
    said = max((n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL), key=len, default="")
    for node in nodes:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            node.queryAction().doAction(0)
            break
    check(uicheck.wait_for(lambda: message_box(app) is None, 10), "the message box stays open")
    return said


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def report(nodes):
    def show_tree():
        print("The accessibility tree:")
        for node, depth in nodes:
            print("  " * depth + f"{node.getRoleName()} {node.name!r} {node.description!r}")

    return uicheck.report("PASS: the window reads and works as a screen reader expects", show_tree)


if __name__ == "__main__":
    sys.exit(main())
