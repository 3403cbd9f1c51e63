#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The running Kelora's push buttons, found the way a screen reader finds them (AT-SPI).
#
#   atspi_walk.py --press NAME    presses the button of that name; status 1 when there is none
#   from atspi_walk import kelora_buttons    (with tools/ on PYTHONPATH)
#
# Debian's own Python (/usr/bin/python3) has the AT-SPI bindings (python3-pyatspi).
import sys

import pyatspi


def buttons(node, depth=0):
    """Every push button at or below node; the program's windows nest far less than 8 deep."""
    if node is None or depth > 8:
        return
    # By the role itself: its name is "push button" up to AT-SPI 2.46, "button" in 2.56.
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        yield node
    for child in node:
        yield from buttons(child, depth + 1)


def kelora_buttons():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Kelora":
            yield from buttons(app)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "--press":
        sys.exit("usage: atspi_walk.py --press NAME")
    button = next((b for b in kelora_buttons() if b.name == sys.argv[2]), None)
    if button is None:
        sys.exit(1)
    button.queryAction().doAction(0)
