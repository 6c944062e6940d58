#!/usr/bin/python3
"""The program as Orca meets it, over AT-SPI: opens every window and dialog from the
keyboard, lists each control a screen reader would read without a name, and checks that
every window is a window (a frame or a dialog) named by its title, that the tables name
their columns, that the chart tells its figures, and that the answer field carries the
verdict where Orca reads it: in the description it speaks with the field when the focus
comes to it. The progress is kept in a home of its own. Exit code 1 on any finding.

    unnamed_controls.py PROGRAM LEXICON_FOLDER

Run it through tests/accessibility/check-names, which gives it an X server and a
session bus of its own."""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

QUIZ = "Lëtzebuergesch Verben: Partizip"
HELP = "Quirbel2: Programm Hëllef"
REVIEW = "Quirbel2: Feeler nokucken"
PROGRESS = "Quirbel2: Fortschrëtt"
CHART = "Äntwerte vun de leschten 30 Deeg"
LOOKUP_BOX = "Lëtzeburgesch Verben"
CONJUGATION = "Lëtzebuergesch Verben"

# What a learner works with, reads or opens; labels, panes and cells are read by their text.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
}


def pump(seconds):
    """Lets AT-SPI deliver its events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, found, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = found()
        if result:
            return result
        pump(0.1)
    sys.exit(f"unnamed_controls: no {what} after {seconds} s")


def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and any(window is not None and window.name == QUIZ for window in application):
            return application
    return None


def window(application, title):
    return next((w for w in application if w is not None and w.name == title and w.getState().contains(
        pyatspi.STATE_SHOWING)), None)


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node, depth
    for child in node:
        yield from descendants(child, depth + 1)


def find(node, role, name):
    return next((n for n, _ in descendants(node) if n.getRole() == role and n.name == name), None)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def focus(title):
    """Gives the window the keyboard: without a window manager, a click does."""
    window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                               check=True, capture_output=True, text=True).stdout.split()[0]
    xdotool("mousemove", "--window", window_id, "5", "5", "click", "1")
    pump(0.3)


def choose(application, item):
    """Chooses an item of the quiz window's menu, as Orca's action does."""
    found = find(window(application, QUIZ), pyatspi.ROLE_MENU_ITEM, item) or find(
        window(application, QUIZ), pyatspi.ROLE_CHECK_MENU_ITEM, item)
    if found is None:
        sys.exit(f"unnamed_controls: no menu item '{item}'")
    found.queryAction().doAction(0)
    pump(0.5)


def unnamed_in(node, title):
    found = []
    for control, depth in descendants(node):
        if control.getRole() in CONTROLS and not control.name.strip():
            found.append(f"{title}: {control.getRoleName()} at depth {depth} (description '{control.description}')")
    return found


def main():
    executable, folder = sys.argv[1], sys.argv[2]
    home = tempfile.TemporaryDirectory()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", QT_FONT_DPI="120",
                       HOME=home.name, XDG_DATA_HOME=f"{home.name}/data", XDG_CONFIG_HOME=f"{home.name}/config")
    running = subprocess.Popen([executable], cwd=folder, env=environment)
    findings = []
    try:
        application = wait_for("quiz window over AT-SPI", program)
        events = []
        pyatspi.Registry.registerEventListener(
            lambda event: events.append((event.type, event.source.name, event.source.description)),
            "object:property-change:accessible-description", "object:state-changed:focused")

        # The progress kept, so that the chart has a figure to tell.
        choose(application, "Fortschrëtt späicheren")

        # A question asked with Enter on the focused button, answered with Tab and Space;
        # then the focus back in the answer, where Orca reads the field with its description.
        focus(QUIZ)
        quiz = window(application, QUIZ)
        answer = find(quiz, pyatspi.ROLE_TEXT, "Äntwert")
        xdotool("key", "Return")
        wait_for("question in the answer's description", lambda: answer.description.startswith("Fro 1 / "))
        xdotool("type", "--delay", "20", "ech")
        xdotool("key", "Tab", "space")
        wait_for("verdict in the answer's description", lambda: answer.description.startswith("Falsch! Richteg = "))
        # Back from the button: first the verdict, which has more to say after a wrong
        # answer than it shows, then the answer.
        verdict_field = find(quiz, pyatspi.ROLE_TEXT, "Bewäertung")
        xdotool("key", "shift+Tab")
        wait_for("focus on the verdict", lambda: verdict_field.getState().contains(pyatspi.STATE_FOCUSED))
        xdotool("key", "shift+Tab")
        wait_for("focus back in the answer", lambda: answer.getState().contains(pyatspi.STATE_FOCUSED))
        pump(0.5)
        verdict = answer.description
        if not any(kind == "object:property-change:accessible-description" and name == "Äntwert"
                   for kind, name, _ in events):
            findings.append("the answer field announced no new description")
        if ("object:state-changed:focused", "Äntwert", verdict) not in events:
            findings.append(f"the focus came to the answer field without the verdict '{verdict}': {events}")

        # Every window and dialog, opened from the keyboard; the input box while it is open.
        xdotool("key", "F1")
        wait_for("help window", lambda: window(application, HELP))
        focus(QUIZ)
        xdotool("key", "ctrl+r")
        review = wait_for("review window", lambda: window(application, REVIEW))
        focus(QUIZ)
        xdotool("key", "ctrl+k")
        box = wait_for("lookup's input box", lambda: window(application, LOOKUP_BOX))
        findings += unnamed_in(box, LOOKUP_BOX)
        xdotool("type", "--delay", "20", "bemierken")
        xdotool("key", "Return")
        wait_for("conjugation window", lambda: window(application, CONJUGATION))
        choose(application, "Fortschrëtt")
        progress = wait_for("progress window", lambda: window(application, PROGRESS))
        chart = find(progress, pyatspi.ROLE_CHART, CHART)
        if chart is None:
            findings.append(f"{PROGRESS}: no chart named '{CHART}'")
        elif not re.fullmatch(r"\d\d\.\d\d\.: 1 gefrot, 0 richteg", chart.description):
            findings.append(f"{PROGRESS}: the chart tells '{chart.description}', not the day's answer")

        titles = []
        for shown in application:
            # The verdict's tooltip, shown while the verdict has the focus, is no window.
            if shown is not None and shown.getRole() != pyatspi.ROLE_TOOL_TIP:
                titles.append(shown.name)
                findings += unnamed_in(shown, shown.name)
                if shown.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
                    findings.append(f"{shown.name}: a window read as '{shown.getRoleName()}'")
        for table, _ in descendants(review):
            if table.getRole() == pyatspi.ROLE_TABLE:
                columns = table.queryTable()
                headers = [columns.getColumnHeader(i) for i in range(columns.nColumns)]
                names = [header.name if header is not None else "" for header in headers]
                if not all(names):
                    findings.append(f"{REVIEW}: table '{table.name}' without column headers: {names}")
        controls = sum(1 for shown in application if shown is not None
                       for node, _ in descendants(shown) if node.getRole() in CONTROLS)
    finally:
        running.terminate()
        running.wait(timeout=10)
        home.cleanup()

    for finding in findings:
        print(finding)
    if findings:
        return 1
    print(f"unnamed_controls: {controls} controls in {len(titles)} windows ({', '.join(titles)}), every one named; "
          f"the answer field came into focus described as '{verdict}'")
    return 0


if __name__ == "__main__":
    sys.exit(main())
