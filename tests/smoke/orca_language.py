"""Switches the program's language with the keyboard under the Orca screen reader, as a teacher
does before an English class, and checks that Orca then speaks the English names (the setting
boxes, a factor field with its range and value, a toolbar button), and the Thai ones again after
switching back.

Usage: orca_language.py PATH_TO_ORVALIN WORK_DIR, inside a D-Bus session with an X server.
Run with Debian's /usr/bin/python3. Exits non-zero with a message on the first fault.
"""

import locale
import subprocess
import sys

import gi

gi.require_version("Atk", "1.0")
from gi.repository import Atk  # noqa: E402

from orca_session import Failure, OrcaSession  # noqa: E402

# Orca speaks the roles in the session's language, by ATK's names for them.
locale.setlocale(locale.LC_ALL, "")


def role(name):
    return Atk.role_get_localized_name(getattr(Atk.Role, name))


SPIN_BUTTON = role("SPIN_BUTTON")
PUSH_BUTTON = role("PUSH_BUTTON")
COMBO_BOX = role("COMBO_BOX")
LANGUAGE_BUTTON = "ภาษา / Language"
# The language in use when each is chosen.
CURRENT = {"English": "ไทย", "ไทย": "English"}
# What Orca says, in each language, going forwards from the language button: the two setting
# boxes, then the first factor field; and going back from it, the last file command.
SPOKEN = {
    "English": {"settings": ["Country/area", "Risk group"],
                "field": "Caries experience, 0-3 not entered " + SPIN_BUTTON,
                "before": "Export as a table… " + PUSH_BUTTON},
    "ไทย": {"settings": ["ประเทศ/จังหวัด", "กลุ่ม"],
            "field": "ฟันผุที่มี, 0-3 ไม่ได้ป้อน " + SPIN_BUTTON,
            "before": "ส่งออกเป็นตาราง… " + PUSH_BUTTON},
}


class Listener:
    def __init__(self, orca):
        self.orca = orca

    def press(self, key):
        """Presses `key` and returns where what Orca says about it starts."""
        self.orca.settle()
        start = len(self.orca.spoken)
        subprocess.run(["xdotool", "key", key], check=True)
        return start

    def hears(self, text, start):
        return self.orca.wait_for(text, start)


def choose(you, language, direction):
    """From the first factor field, opens the language menu, moves to `language` and chooses it;
    the focus comes back to the language button."""
    for _ in range(2):
        you.press("shift+Tab")
    start = you.press("shift+Tab")
    you.hears(LANGUAGE_BUTTON + " " + PUSH_BUTTON, start)
    start = you.press("space")
    # The menu opens on the language in use.
    you.hears(CURRENT[language], start)
    start = you.press(direction)
    you.hears(language, start)
    start = you.press("Return")
    you.hears(LANGUAGE_BUTTON, start)


def check_spoken(you, language):
    """From the language button: the names Orca speaks in `language`, forwards and back."""
    said = SPOKEN[language]
    for name in said["settings"]:
        start = you.press("Tab")
        you.hears(name + " " + COMBO_BOX, start)
    start = you.press("Tab")
    you.hears(said["field"], start)
    for _ in range(3):
        you.press("shift+Tab")
    start = you.press("shift+Tab")
    you.hears(said["before"], start)
    for _ in range(3):
        you.press("Tab")
    start = you.press("Tab")
    you.hears(said["field"], start)


def check(program_path, work):
    orca = OrcaSession(work)
    try:
        orca.start()
        orca.run_program(program_path)
        you = Listener(orca)
        orca.wait_for(SPOKEN["ไทย"]["field"], seconds=60)
        choose(you, "English", "Down")
        check_spoken(you, "English")
        print("after switching to English Orca spoke the English names")
        choose(you, "ไทย", "Up")
        check_spoken(you, "ไทย")
        print("after switching back Orca spoke the Thai names again")
    except Failure as failure:
        print("Orca language test failed: %s" % failure, file=sys.stderr)
        print("Orca said, last:\n  " + "\n  ".join(orca.spoken[-40:]), file=sys.stderr)
        return 1
    finally:
        orca.stop()
    return 0


if __name__ == "__main__":
    sys.exit(check(sys.argv[1], sys.argv[2]))
