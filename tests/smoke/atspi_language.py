"""Reads the main window through the AT-SPI bus in English, as the program started with
--language en shows it: the factor fields, the setting boxes and the buttons by their English
names, and the language button by the name it has in every language. (The language menu is a
popup, which the bus lists only through focus events; the widget tests choose from it.)

Usage: atspi_language.py PATH_TO_ORVALIN, inside a D-Bus session with an X server.
Run with Debian's /usr/bin/python3, which has pyatspi.
"""

import subprocess
import sys

import pyatspi

from atspi_tree import named, program, until

LANGUAGE_BUTTON = "ภาษา / Language"
ENGLISH = {
    "title": "Caries risk assessment",
    "fields": ["Caries experience, 0-3", "Related diseases, 0-2", "Diet contents, 0-3",
               "Diet frequency, 0-3", "Plaque amount, 0-3", "Mutans streptococci, 0-3",
               "Fluoride program, 0-3", "Saliva secretion, 0-3", "Saliva buffer capacity, 0-2",
               "Clinical judgement, 0-3"],
    "settings": ["Country/area", "Risk group"],
    "buttons": ["Exit", "Raise score: Caries experience", "Lower score: Clinical judgement"],
}


def missing(window, language):
    """The names of `language` that the window does not hold exactly once."""
    wanted = ([(pyatspi.ROLE_SPIN_BUTTON, n) for n in language["fields"]] +
              [(pyatspi.ROLE_COMBO_BOX, n) for n in language["settings"]] +
              [(pyatspi.ROLE_PUSH_BUTTON, n) for n in language["buttons"] + [LANGUAGE_BUTTON]])
    return [name for role, name in wanted if len(named(window, role, name)) != 1]


def reads(app, language):
    window = until(lambda: next((w for w in app if w is not None and language["title"] in w.name), None),
                   "no main window titled %r" % language["title"])
    until(lambda: not missing(window, language),
          lambda: "the main window lacks %r" % missing(window, language))


def main(program_path):
    running = subprocess.Popen([program_path, "--language", "en"])
    try:
        app = until(program, "the program did not appear on the accessibility bus", seconds=30)
        reads(app, ENGLISH)
        print("read the main window in English")
    finally:
        running.terminate()
        running.wait()


main(sys.argv[1])
