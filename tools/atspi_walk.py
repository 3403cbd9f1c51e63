#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The running Kelora's push buttons, found the way a screen reader finds them (AT-SPI).
#
#   atspi_walk.py --press NAME      presses the button of that name; status 1 when there is none
#   atspi_walk.py --names LANGUAGE  compares what a screen reader hears with the names
#                                   tests/accessible-names.tsv gives in that language (en, si,
#                                   ta): the portal window's, then, opened with its button, the
#                                   about window's; status 1, naming the differences, when any
#   from atspi_walk import kelora_buttons    (with tools/ on PYTHONPATH)
#
# Debian's own Python (/usr/bin/python3) has the AT-SPI bindings (python3-pyatspi).
import csv
import sys
import time
from pathlib import Path

import pyatspi

TABLE = Path(__file__).resolve().parent.parent / "tests" / "accessible-names.tsv"
# The table's windows, by the title a screen reader hears, and the button that leads from one
# to the next.
WINDOWS = (("portal", "KELORA 1.00", "Command43"), ("about", "ABOUT KELORA", "Command1"))


def buttons(node, depth=0):
    """Every push button at or below node; the program's windows nest far less than 8 deep."""
    if node is None or depth > 8:
        return
    # By the role itself: its name is "push button" up to AT-SPI 2.46, "button" in 2.56.
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        yield node
    for child in node:
        yield from buttons(child, depth + 1)


def kelora_apps():
    desktop = pyatspi.Registry.getDesktop(0)
    return [app for app in desktop if app is not None and app.name == "Kelora"]


def kelora_buttons():
    for app in kelora_apps():
        yield from buttons(app)


def window_buttons(title):
    """The push buttons of the shown window of that title, or None while there is none."""
    for app in kelora_apps():
        for window in app:
            if window is not None and window.name == title \
                    and window.getState().contains(pyatspi.STATE_SHOWING):
                return list(buttons(window))
    return None


def offers_text(button):
    # Qt gives an element the Text interface here, and the Text pattern through UI Automation
    # on Windows, from the same accessible text interface.
    try:
        button.queryText()
        return True
    except NotImplementedError:
        return False


def actions(button):
    try:
        action = button.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def table_names(language):
    """window -> {name: control}, the names a screen reader should hear in that language."""
    with open(TABLE, encoding="utf-8", newline="") as table:
        rows = list(csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE))
    if language not in rows[0]:
        sys.exit(f"atspi_walk: {TABLE.name} has no column {language!r}")
    names = {}
    for row in rows:
        names.setdefault(row["window"], {})[row[language]] = row["control"]
    return names


def heard(title, seconds=20):
    """The buttons of that window once it is shown and has them all, within seconds."""
    deadline = time.monotonic() + seconds
    found = None
    while time.monotonic() < deadline:
        found = window_buttons(title)
        if found:
            return found
        time.sleep(0.2)
    return found or []


def check_names(language):
    expected = table_names(language)
    faults = []
    for window, title, onward in WINDOWS:
        wanted = expected.get(window, {})
        found = heard(title)
        names = [button.name for button in found]
        for name in sorted(set(names) - wanted.keys()):
            faults.append(f"{window}: a button named {name!r}, which the table does not name")
        for name, control in sorted(wanted.items()):
            if name not in names:
                faults.append(f"{window}: no button named {name!r} ({control})")
        for name in sorted({name for name in names if names.count(name) > 1}):
            faults.append(f"{window}: {names.count(name)} buttons named {name!r}")
        for button in found:
            if offers_text(button):
                faults.append(f"{window}: {button.name!r} offers the Text interface")
            if "Press" not in actions(button):
                faults.append(f"{window}: {button.name!r} cannot be pressed: {actions(button)}")
        # A button heard by another name than the table's counts once.
        differing = len(wanted.keys() - set(names))
        print(f"{language}: {title}: a screen reader hears {len(names)} buttons, "
              f"{differing} names differ from the table")
        # On to the next window, pressed the way a screen reader presses.
        button = next((b for b in found if wanted.get(b.name) == onward), None)
        if button is None:
            faults.append(f"{window}: no button {onward} to go on with")
            break
        button.queryAction().doAction(actions(button).index("Press"))
    return faults


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--press":
        button = next((b for b in kelora_buttons() if b.name == sys.argv[2]), None)
        if button is None:
            sys.exit(1)
        button.queryAction().doAction(0)
    elif len(sys.argv) == 3 and sys.argv[1] == "--names":
        faults = check_names(sys.argv[2])
        for fault in faults:
            print(f"atspi_walk: {fault}", file=sys.stderr)
        sys.exit(1 if faults else 0)
    else:
        sys.exit("usage: atspi_walk.py --press NAME | --names LANGUAGE")
