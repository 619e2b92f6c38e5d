#!/usr/bin/python3
"""Reads the game's table as a screen reader does (AT-SPI) and checks the five cards' names.

Usage: read_table.py dealt|any [KEY...]   (dealt: every card must show a face)
With keys, listens as a screen reader does, presses the keys (xdotool) and requires the deal to be
announced: a notification that shows with the "Dealt: ..." sentence as its name, the event a reader
speaks whatever has the focus.
Prints the table's items; exits 0 when the five cards are there with their names, 1 otherwise,
2 when the game never shows up on the bus.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

announced = []


def on_showing(event):
    if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        announced.append(event.source.name or "")


def pump(seconds, until=lambda: False):
    """Delivers the bus's events for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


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
    keys = sys.argv[2:]
    app = find_app("quintaro", 15)
    if app is None:
        print("the game did not appear on the accessibility bus")
        return 2
    if keys:
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        pump(1)  # the game learns that someone listens before the keys arrive
        subprocess.run(["xdotool", "key", "--delay", "300", *keys], check=True)
        def deal_announced():
            return any(a.startswith("Dealt: ") for a in announced)

        pump(20, deal_announced)
        print("announced: " + (" / ".join(announced) or "nothing"))
        if not deal_announced():
            return 1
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
