#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program through AT-SPI, as a screen reader does, while typing into its window.

Run by atspi_readout_test.sh inside a private X server and D-Bus session. Checks:
  - on the plot screen, a Right key gives the focused object (the Small Change bar) a name,
    value or description that holds the new marked day's weekday and date and the three
    "cycle: state" pairs, the states being those the readout labels show;
  - the information text is named, takes the focus, and has a caret that Page Down moves;
  - on Change Dates, the bar being edited is named for its field with the value in words;
  - the start-date warning's text is reachable from its focused OK button;
  - a screen reader is told of each new marked day and each new field name at once: a
    notification appears ("showing" event) with the words as its name;
  - the bars have no number for a screen reader to say at each move;
  - a triple search of more than 200 steps ends on the day an independent reckoning of the
    cycles finds, is announced as it starts and with the day it found, nothing is announced after
    that, and a screen reader is told of a few dozen changes for it, not of each step;
  - the help text takes the focus, Down moves its caret to the next line, Tab selects a link;
  - the About window says its title and text (its name, and a label not tied to a control,
    which a screen reader says with the title) as it opens.
Every wait polls for its condition until a generous deadline: a slow machine only takes longer.
"""
import datetime
import math
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 60.0  # seconds, for each condition
STATE_WORDS = {"High", "Low", "Critical", "Positive-Rising", "Positive-Dropping",
               "Negative-Rising", "Negative-Dropping"}
WARNING = "Start date is before birth date. Please adjust."
# A search tells a screen reader of what changes as it starts and as it ends (the buttons that
# swap, the descriptions and the readout's labels), a few dozen changes whatever its length;
# one change at each of its 200 and more steps would flood it.
SEARCH_EVENTS_LIMIT = 60
PI = 3.14159265359  # as the program takes it
failures = []
notifications = []  # the names of the notifications that appeared, in order
events_told = [0]  # the object events a screen reader was told of


def on_showing(event):
    if event.detail1 and event.source is not None \
            and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        notifications.append(event.source.name)


def on_any_event(_event):
    events_told[0] += 1


def is_triple_day(age):
    """All three cycles high, all low or all critical, reckoned from the sine waves of 23, 28
    and 33 days and the bands of their values rounded (halves to even): high from 16, low to
    -16, critical from -4 to 4."""
    values = [round(20 * math.sin(2 * PI * (age % period) / period)) for period in (23, 28, 33)]
    return (all(v >= 16 for v in values) or all(v <= -16 for v in values)
            or all(-4 <= v <= 4 for v in values))


def next_triple_day(birth, after):
    day = after + datetime.timedelta(days=1)
    while not is_triple_day((day - birth).days):
        day += datetime.timedelta(days=1)
    return day


def birth_for_a_long_search(today):
    """A birth date from which the next triple day after today is 230 to 300 days on."""
    birth = datetime.date(1980, 1, 1)
    while not 230 <= (next_triple_day(birth, today) - today).days <= 300:
        birth += datetime.timedelta(days=1)
    return birth


def announced(text):
    return any(text in name for name in notifications)


def check(what, condition, detail=""):
    print(("ok: " if condition else "FAILED: ") + what + ("" if condition else " " + detail))
    if not condition:
        failures.append(what)


def wait_for(what, condition):
    end = time.monotonic() + DEADLINE
    while True:
        while GLib.MainContext.default().iteration(False):  # deliver the events that came
            pass
        try:
            value = condition()
        except Exception:  # the tree changes under a walk while the program works
            value = None
        if value:
            return value
        if time.monotonic() > end:
            print("FAILED: timed out waiting for " + what)
            sys.exit(1)
        time.sleep(0.05)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def focused(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def named(app, name):
    for node in walk(app):
        if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def said(node):
    """Everything the object offers a screen reader: name, value and description."""
    parts = [node.name, node.description]
    try:
        parts.append(str(node.queryValue().currentValue))
    except NotImplementedError:
        pass
    return " | ".join(parts)


def readout_day(words):
    """The day a readout ("Saturday, May 12, 1990. ...") is for."""
    match = re.match(r"\w+, (\w+ \d+, \d+)\.", words)
    if match is None:
        raise AssertionError("no readout: " + words)
    return datetime.datetime.strptime(match.group(1), "%B %d, %Y").date()


def menu_item(app, name):
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == name:
            return node
    return None


def view_menu(app, item):
    """Picks an item of the View menu through its accessible action, as assistive technology
    can: what is checked here is what follows, not how a menu opens under a loaded X server."""
    node = wait_for("the menu item " + item, lambda: menu_item(app, item))
    action = node.queryAction()
    wait_for("the menu item " + item + " done", lambda: action.doAction(0) or True)


def focus_window(app, window):
    """Gives the main window the keyboard: without a window manager nothing gives it back when
    another window of the program closes."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=DEADLINE)
    wait_for("the main window active", lambda: any(
        node.getState().contains(pyatspi.STATE_ACTIVE) for node in app))


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def main():
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_any_event, "object")
    # The plot screen opens on today; the birth date makes the search from there a long one.
    birth = birth_for_a_long_search(datetime.date.today())
    with open(os.path.join(os.path.dirname(sys.argv[1]), "bio.ini"), "w", newline="") as ini:
        ini.write("%d,%d,%d\r\n" % (birth.month, birth.day, birth.year) + "0,0,0\r\n" * 4)
    program = subprocess.Popen([sys.argv[1]], cwd=os.path.dirname(sys.argv[1]))
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(program.pid))
        window = wait_for("the program's window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
            capture_output=True, text=True).stdout.split())
        focus_window(app, window[0])

        # The plot screen: the Small Change bar takes the keys.
        view_menu(app, "Plot Bio-Rhythms")
        bar = wait_for("the Small Change bar focused", lambda: (
            lambda node: node if node is not None and node.name == "Small Change" else None)(
                focused(app)))
        first = wait_for("the readout of the first day",
                         lambda: named(app, "Physical Cycle") and bar.description)
        weekday_label = wait_for("a readout date", lambda: re.match(r"(\w+), (\w+ \d+, \d+)\.", first))
        day = datetime.datetime.strptime(weekday_label.group(2), "%B %d, %Y").date()
        following = day + datetime.timedelta(days=1)
        expected_day = "%s, %s %d, %d." % (following.strftime("%A"), following.strftime("%B"),
                                           following.day, following.year)

        keys("Right")
        moved = wait_for("the readout of the next day on the focused object", lambda: (
            lambda node: node if node is not None and expected_day in said(node) else None)(
                focused(app)))
        text = said(moved)
        states = {}
        for cycle in ("Physical Cycle", "Emotional Cycle", "Intellectual Cycle"):
            label = named(app, cycle)
            states[cycle] = label.description if label is not None else "(no label)"
            check("the %s label shows a state word" % cycle, states[cycle] in STATE_WORDS,
                  states[cycle])
            check("the focused object says \"%s: %s\"" % (cycle, states[cycle]),
                  "%s: %s." % (cycle, states[cycle]) in text, text)
        check("the focused object is the Small Change bar", moved.name == "Small Change", moved.name)
        check("the focused object says the new weekday and date", expected_day in text, text)
        wait_for("the new day announced with the readout", lambda: announced(
            expected_day + " Physical Cycle: " + states["Physical Cycle"] + "."))

        try:
            bar.queryValue()
            numbered = True
        except NotImplementedError:
            numbered = False
        check("the Small Change bar has no number to say", not numbered)

        # A triple search of more than 200 steps, from the day after the first.
        start = readout_day(bar.description)
        expected = next_triple_day(birth, start)
        check("the search ahead is a long one", (expected - start).days > 200,
              "%s to %s" % (start, expected))
        notifications.clear()
        events_told[0] = 0
        keys("alt+s")
        ending = wait_for("the search's end announced", lambda: next(
            (name for name in notifications if name.startswith(("Triple day found: ",
                                                                 "Search ended: "))), None))
        # What the program told before its last word on the search: events come in the order
        # they were sent, so any of its steps' would be among them.
        told = events_told[0]
        check("the long search ended on the triple day reckoned for it",
              ending.startswith("Triple day found: ")
              and readout_day(ending.split(": ", 1)[1]) == expected, ending)
        check("the long search was announced as it started",
              announced("Searching for a triple day."), repr(notifications))
        check("the long search announced what it found last", notifications[-1] == ending,
              repr(notifications))
        check("a screen reader was told of %d changes for the search, not of each step" % told,
              told < SEARCH_EVENTS_LIMIT)

        # Change Dates: the bar says which field it edits and its value in words.
        keys("alt+o")
        wait_for("the main screen", lambda: named(app, "Small Change") is None)
        # The information text: named, focused on entry, and read by a caret that the page
        # keys move, which is what a screen reader follows.
        view_menu(app, "Bio-Rhythms Information")
        text = wait_for("the information text focused", lambda: next(
            (node for node in walk(app) if node.getRole() == pyatspi.ROLE_TEXT
             and node.name == "Bio-Rhythms Information"
             and node.getState().contains(pyatspi.STATE_FOCUSED)), None))
        wait_for("the information text filled", lambda: text.queryText().characterCount > 1000)
        keys("Next")
        wait_for("the caret moved by Page Down", lambda: text.queryText().caretOffset > 0)
        keys("alt+o")
        wait_for("the main screen", lambda: named(app, "Bio-Rhythms Information") is None)

        # Help: its text takes the focus and is read line by line; Tab selects a link.
        keys("F1")
        help_text = wait_for("the help text focused", lambda: (
            lambda node: node if node is not None and node.name == "Help text" else None)(
                focused(app)))
        wait_for("the help text filled", lambda: help_text.queryText().characterCount > 1000)
        keys("Down")
        caret = wait_for("the caret moved by Down", lambda: help_text.queryText().caretOffset)
        line = help_text.queryText().getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        check("the help's second line is read at the caret", line.strip() != "", repr(line))
        keys("Tab")
        link = wait_for("a link selected by Tab", lambda: (
            lambda t: t.getSelection(0) if t.getNSelections() > 0 else None)(
                help_text.queryText()))
        words = help_text.queryText().getText(link[0], link[1])
        check("Tab selects a link's words", words.strip() != "", repr(words))
        keys("Escape")
        wait_for("the help closed", lambda: named(app, "Help text") is None)
        focus_window(app, window[0])

        # About: the window's title and text are its name and description.
        keys("alt+h", "a")
        about = wait_for("the About window", lambda: next(
            (node for node in walk(app) if node.getRole() == pyatspi.ROLE_DIALOG
             and node.name == "About Vellanor"
             and node.getState().contains(pyatspi.STATE_SHOWING)), None))
        text = " | ".join(node.name for node in walk(about)
                          if node.getRole() == pyatspi.ROLE_LABEL and not node.getRelationSet())
        check("the About window's text is a loose label in it, said as it opens",
              "Vellanor charts your physical, emotional and intellectual biorhythms, reads out "
              "any day in plain words" in text, text)
        keys("Escape")
        wait_for("the About window closed", lambda: not about.getState().contains(
            pyatspi.STATE_SHOWING))
        focus_window(app, window[0])
        view_menu(app, "Change Dates")
        wait_for("the start month named with its value", lambda: (
            lambda node: node is not None and re.fullmatch(
                r"Start month, (January|February|March|April|May|June|July|August|September|"
                r"October|November|December)", node.name))(focused(app)))
        keys("Tab", "Tab", "Home")
        wait_for("the start year named with its value", lambda: (
            lambda node: node is not None and node.name == "Start year, 1600")(focused(app)))
        wait_for("the start year announced with its value", lambda: announced("Start year, 1600"))

        # The start date now lies before the birth date: OK brings the warning.
        keys("alt+o")
        ok = wait_for("the warning's OK focused", lambda: (
            lambda node: node if node is not None and node.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and node.name == "OK" else None)(focused(app)))
        check("the warning's text is on its focused OK", WARNING in said(ok), said(ok))
    finally:
        program.terminate()
        program.wait(timeout=DEADLINE)
    if failures:
        sys.exit(1)


main()
