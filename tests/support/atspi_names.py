#!/usr/bin/python3
"""A screen reader's view of the running program, read once over AT-SPI: every control shown in the
password prompt and, after the password is typed and the tick pressed through AT-SPI, every control
shown in the main window must have a name, and each window must be a frame or a dialog.

Usage: atspi_names.py <application name> <password> <timeout seconds>"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "password text", "entry", "list", "list box", "menu", "menu item", "spin button", "slider",
    "page tab", "table",
}
WINDOW_ROLES = {"frame", "dialog"}


def wait_for(what, find, timeout):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.3)
    sys.exit(f"atspi: {what} did not appear over AT-SPI within {timeout} s")


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def window(app, title):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and w.get_name() == title and showing(w):
            return w
    return None


def controls(node, path=""):
    """(path, role, name, node) of every shown control under node; a list's lines are not visited."""
    out = []
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None or not showing(child):
            continue
        role = child.get_role_name()
        name = child.get_name() or ""
        where = f"{path}/{role}"
        if role in CONTROL_ROLES:
            out.append((where, role, name, child))
        if role not in ("list", "list box", "table"):
            out.extend(controls(child, where))
    return out


def check_window(win, title, least):
    role = win.get_role_name()
    found = controls(win, title)
    unnamed = [where for where, _, name, _ in found if not name.strip()]
    print(f"atspi: '{title}' is a {role} with {len(found)} controls shown: "
          + ", ".join(f"{r} '{n}'" for _, r, n, _ in found))
    problems = []
    if role not in WINDOW_ROLES:
        problems.append(f"'{title}' is a {role}, not a frame or a dialog")
    if len(found) < least:
        problems.append(f"'{title}' shows only {len(found)} controls, at least {least} expected")
    if unnamed:
        problems.append(f"unnamed in '{title}': " + ", ".join(unnamed))
    return found, problems


def main():
    name, password, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    app = wait_for(f"the application '{name}'", lambda: application(name), timeout)
    prompt = wait_for("the password prompt", lambda: window(app, "Пароль"), timeout)
    found, problems = check_window(prompt, "Пароль", 3)

    box = next((n for _, r, _, n in found if r == "password text"), None)
    tick = next((n for _, r, label, n in found if r == "push button" and label == "Открыть книгу"), None)
    if box is None or tick is None:
        sys.exit("atspi: the prompt has no password box or no button 'Открыть книгу'; " + "; ".join(problems))
    Atspi.EditableText.set_text_contents(box, password)
    Atspi.Action.do_action(tick, 0)

    main_window = wait_for("the main window", lambda: window(app, "Листовед"), timeout)
    # Ten toolbar buttons, four fields and the personal data, the list, Back and Forward, the menus.
    _, more = check_window(main_window, "Листовед", 18)
    problems += more
    for p in problems:
        print("atspi: " + p, file=sys.stderr)
    return 1 if problems else 0


sys.exit(main())
