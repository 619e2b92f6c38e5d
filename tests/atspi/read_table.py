#!/usr/bin/python3
"""Reads the game's table as a screen reader does (AT-SPI) and checks the five cards' names.

Usage: read_table.py dealt|any   (dealt: every card must show a face)
Prints the table's items; exits 0 when the five cards are there with their names, 1 otherwise,
2 when the game never shows up on the bus.
"""
import re
import sys
import time

import pyatspi


def find_app(name, seconds):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower().startswith(name):
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node.getRoleName(), node.name or ""))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def main():
    want_dealt = len(sys.argv) > 1 and sys.argv[1] == "dealt"
    app = find_app("quintaro", 15)
    if app is None:
        print("the game did not appear on the accessibility bus")
        return 2
    end = time.time() + 10
    while True:
        items = walk(app)
        cards = [name for _, _, name in items if re.match(r"Card [1-5]: ", name)]
        faces = [c for c in cards if "face down" not in c]
        if len(cards) == 5 and (not want_dealt or len(faces) == 5):
            break
        if time.time() > end:
            break
        time.sleep(0.3)
    for depth, role, name in items:
        if name:
            print("  " * depth + f"{role}: {name}")
    ok = len(cards) == 5 and (not want_dealt or len(faces) == 5)
    print("five cards read" + (" with their faces" if want_dealt else "") if ok else f"cards read: {cards}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
