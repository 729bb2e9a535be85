#!/usr/bin/python3
# Copyright 2026 The Aeris400 demo authors
# SPDX-License-Identifier: MIT
"""Reads the running program over the accessibility bus, as a screen reader does.

  atspi_probe.py read           one line per control or reading: role, name, then its value (with
                                range and step) or its text
  atspi_probe.py watch SECONDS  the events that reach the bus from the program meanwhile, one line
                                each: event type, then the name of the object it is about
"""
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = "aeris400"


def program():
    # The program registers with the bus a moment after its window shows.
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == PROGRAM:
                return app
        time.sleep(0.1)
    sys.exit(f"{PROGRAM} is not on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def line(node):
    fields = [node.getRoleName(), node.name]
    try:
        value = node.queryValue()
        fields.append(f"value={value.currentValue:g} min={value.minimumValue:g} "
                      f"max={value.maximumValue:g} step={value.minimumIncrement:g}")
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        fields.append("text=" + text.getText(0, text.characterCount))
    except NotImplementedError:
        pass
    return "\t".join(fields)


def read():
    for node in walk(program()):
        if node.getRoleName() in ("slider", "label", "push button"):
            print(line(node), flush=True)


def watch(seconds):
    me = program()
    pid = me.get_process_id()

    def heard(event):
        source = event.source
        if source is not None and source.get_process_id() == pid:
            print(f"{event.type}\t{source.name}", flush=True)

    pyatspi.Registry.registerEventListener(
        heard, "object:property-change:accessible-value", "object:property-change:accessible-name",
        "object:text-changed")
    print("listening", flush=True)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()


if __name__ == "__main__":
    if sys.argv[1:] == ["read"]:
        read()
    elif len(sys.argv) == 3 and sys.argv[1] == "watch":
        watch(float(sys.argv[2]))
    else:
        sys.exit(__doc__)
