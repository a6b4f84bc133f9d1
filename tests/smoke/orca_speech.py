"""Uses the program with the Orca screen reader as a blind examiner does through a whole visit, and
checks what Orca says: each factor field's caption, range and value; F1's score meanings, once;
each change of a score; the result when it appears and changes, once; each toolbar button and
setting box by its name; a dialog opened and closed; nothing said again when nothing changed;
the keyboard back where it was after each way of ending the save and open dialogs; a typed score
refused with the field's caption and range; then saving, the comparison with an earlier visit, a
PDF, printing to a private scheduler, New, Open, and the question at Exit.

Usage: orca_speech.py PATH_TO_ORVALIN WORK_DIR, inside a D-Bus session with an X server.
Run with Debian's /usr/bin/python3. Exits non-zero with a message on the first fault.
"""

import json
import locale
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atk", "1.0")
from gi.repository import Atk  # noqa: E402

from orca_session import Failure, OrcaSession  # noqa: E402

# Orca speaks the roles in the session's language, by ATK's names for them. This process runs in
# the same locale, so it reads the same names.
locale.setlocale(locale.LC_ALL, "")


def role(name):
    return Atk.role_get_localized_name(getattr(Atk.Role, name))


FRAME = role("FRAME")
SPIN_BUTTON = role("SPIN_BUTTON")
PUSH_BUTTON = role("PUSH_BUTTON")
CHART = role("CHART")
DIALOG = role("DIALOG")
COMBO_BOX = role("COMBO_BOX")

# Each row's caption, highest score and what its description says score 0 means.
ROWS = [
    ("ฟันผุที่มี", 3, "0 = ไม่มีฟันผุ และ ไม่มีฟันที่อุด"),
    ("โรคที่เกี่ยวข้อง", 2, "0 = ไม่มีโรค"),
    ("ลักษณะอาหาร", 3, "0 = ต่ำมาก (lactobacillus count ต่ำที่สุด)"),
    ("ความถี่ในการบริโภคอาหาร", 3, "Score 0: 0 - 3 มื้อ"),
    ("ปริมาณคราบจุลินทรีย์", 3, "0 = สุขภาพช่องปากดีมาก, Plaque Index = 0"),
    ("Mutans streptococci", 3, "0 = Strip mutans ระดับ 0"),
    ("ประวัติการได้รับฟลูโอไรด์", 3, "0 = ได้รับฟลูโอไรด์เสริม \"อย่างสมบูรณ์\""),
    ("การหลั่งของน้ำลาย", 3, "0 = ค่าการหลั่งของน้ำลายปกติ"),
    ("ประสิทธิภาพ การปรับสภาวะกรดด่าง ในน้ำลาย", 2, "0 = เพียงพอ, Dentobuff ให้ค่าเป็นสีน้ำเงิน"),
    ("ข้อพิจารณาทางคลินิกของผู้ตรวจ", 3, "0 = ดีกว่าผลการประเมิน"),
]
# Rows 1 to 9; row 10 keeps its preset 1. With both settings standard the model gives Chance
# 36.24: the result appears with row 6's first score, the seventh entered.
SCORES = [2, 1, 2, 2, 2, 2, 2, 1, 1]
FIRST_RESULT_ROW = 6
NOT_ENTERED = "ไม่ได้ป้อน"
STEPS_ONLY = "ช่องนี้เปลี่ยนค่าได้ด้วยปุ่มลูกศรขึ้นและลงเท่านั้น"
RESULT = "โอกาสเลี่ยงการเกิดฟันผุใหม่ 36%"
NOTIFICATION = role("NOTIFICATION") + " "
TOOLBAR = ["จบการทำงาน", "สร้าง", "เกี่ยวกับ", "วิธีใช้", "หมายเหตุ", "การแปลผลและมาตรการที่แนะนำ",
           "พิมพ์", "เปิด", "บันทึก", "บันทึกเป็น…", "เปรียบเทียบกับการตรวจครั้งก่อน…", "ส่งออกเป็นตาราง…",
           "ภาษา / Language"]
HELP_BUTTON = "วิธีใช้"
SETTINGS = ["ประเทศ/จังหวัด", "กลุ่ม"]
SETTING_VALUE = "ค่ามาตรฐาน"
SAVE_AS_DIALOG = "บันทึกการประเมิน"
OPEN_DIALOG = "เปิดการประเมิน"
# What is typed into the open dialog's name field, then the keys pressed, with the name
# completion list open: a whole name; a name chosen in the list with the arrows; Escape twice.
FILE_DIALOG_ENDINGS = [("visit-two.orvalin", ["Return"]), ("visit-o", ["Down", "Return"]),
                       ("visit", ["Escape", "Escape"])]
# Longer than a hint that went by itself would stay.
HINT_GONE_SECONDS = 20
# An earlier visit whose Chance, 25%, the program computes from its scores.
EARLIER = {"factors": ["3", "1", "3", "2", "2", "2", "2", "1", "1", "1"],
           "format": "orvalin-assessment", "version": 1, "saved": "2023-07-03T10:00:00+07:00",
           "settings": {"countryArea": "standard", "riskGroup": "standard"},
           "note": {"comments": [], "examDate": "3 ก.ค. 2566", "examiner": "", "givenName": "",
                    "idCode": "", "surname": ""}}
COMPARISON = "การตรวจครั้งก่อน วันที่ 3 ก.ค. 2566: โอกาสเลี่ยงการเกิดฟันผุใหม่ 25% วันนี้ "
NEW = "ไม่มีผลการประเมิน: ป้อนข้อมูลอีก 6 ค่า"
PRINTED = "ไปยังเครื่องพิมพ์แล้ว"


def field_name(row):
    caption, maximum, _ = ROWS[row]
    return "%s, 0-%d" % (caption, maximum)


def field_line(row, value):
    return "%s %s %s" % (field_name(row), value, SPIN_BUTTON)


class Examiner:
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

    def said_since(self, start):
        self.orca.settle()
        return self.orca.spoken[start:]

    def types(self, text):
        self.orca.settle()
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)

    def types_file_name(self, path):
        """Types `path` into a file dialog's name field in place of what it holds, and Enter."""
        self.press("ctrl+a")
        self.types(path)
        return self.press("Return")


def announcements(lines):
    # Orca ends a sentence with a full stop where the text has none.
    return [line[len(NOTIFICATION):].removesuffix(".") for line in lines
            if line.startswith(NOTIFICATION)]


def expect(condition, message):
    if not condition:
        raise Failure(message)


def check(program_path, work):
    orca = OrcaSession(work)
    try:
        orca.start()
        no_printer = orca.start_print_scheduler()
        if no_printer and os.environ.get("CI") == "true":
            raise Failure("no print scheduler for the test: " + no_printer)
        orca.run_program(program_path)
        you = Examiner(orca)
        title = orca.wait_for("ประเมินความเสี่ยงต่อโรคฟันผุ " + FRAME, seconds=60)
        first = orca.wait_for(field_line(0, NOT_ENTERED), title)
        orca.wait_for(ROWS[0][2], first)
        print("the main window is read as a frame, the first field with caption, range and value")

        # A typed score is refused; the box says which field and what it allows.
        start = you.press("5")
        alert = you.hears(role("ALERT") + " " + STEPS_ONLY, start)
        you.hears(field_name(0) + ".", alert)
        start = you.press("Return")
        you.hears(field_line(0, NOT_ENTERED), start)
        print("a typed score was refused with the field's caption and range said")

        start = you.press("F1")
        you.hears(NOTIFICATION + ROWS[0][2], start)
        time.sleep(HINT_GONE_SECONDS)
        said = you.said_since(start)
        expect(not any(field_line(0, NOT_ENTERED) in line for line in said),
               "the field was read again after F1: %r" % said)
        print("F1 said the score meanings once, and nothing more while the hint stayed")

        heard = []
        for row, score in enumerate(SCORES):
            for step in range(score + 1):
                start = you.press("Up")
                you.hears(str(step), start)
                said = you.said_since(start)
                expect(said[0] == str(step), "Up in row %d said %r" % (row + 1, said))
                results = announcements(said)
                expect(len(results) <= 1, "one step announced %r" % results)
                if row + 1 < FIRST_RESULT_ROW:
                    expect(not results, "row %d announced a result too early: %r" % (row + 1, said))
                heard += results
            start = you.press("Tab")
            value = "1" if row + 1 == 9 else NOT_ENTERED
            you.hears(field_line(row + 1, value), start)
            orca.wait_for(ROWS[row + 1][2], start)
            expect(not announcements(you.said_since(start)),
                   "Tab out of row %d repeated the result" % (row + 1))
        expect(heard and heard[-1] == RESULT, "the result was announced as %r" % heard)
        expect(all(a != b for a, b in zip(heard, heard[1:])), "an announcement repeated: %r" % heard)
        print("each step said its score; the result was announced as it changed: " + ", ".join(heard))

        start = you.press("Tab")
        you.hears("แผนภูมิผลการประเมิน " + CHART, start)
        you.hears("โอกาสเลี่ยงการเกิดฟันผุใหม่, 36%", start)
        for name in TOOLBAR:
            start = you.press("Tab")
            you.hears(name + " " + PUSH_BUTTON, start)
        for name in SETTINGS:
            start = you.press("Tab")
            you.hears(name + " " + COMBO_BOX, start)
            said = you.said_since(start)
            expect(not any("editable" in line or "selected" in line for line in said),
                   "the setting box %s said %r" % (name, said))
            values = [line for line in said if line.strip(" .") == SETTING_VALUE]
            expect(len(values) == 1, "the setting box %s said its value as %r" % (name, said))
        start = you.press("Tab")
        you.hears(field_line(0, "2"), start)
        walk = len(orca.spoken)
        print("Tab read the chart, the %d toolbar buttons and the two setting boxes by name and "
              "value, once"
              % len(TOOLBAR))

        start = you.press("Up")
        you.hears("3", start)
        changed = announcements(you.said_since(start))
        expect(len(changed) == 1 and changed[0] != RESULT,
               "a changed score announced %r" % changed)
        print("a changed score announced the new result: " + changed[0])

        # Back from row 1 past the setting boxes and the buttons after help.
        back = 2 + len(TOOLBAR) - TOOLBAR.index(HELP_BUTTON)
        for _ in range(back - 1):
            you.press("shift+Tab")
        start = you.press("shift+Tab")
        you.hears(HELP_BUTTON + " " + PUSH_BUTTON, start)
        start = you.press("space")
        you.hears("วิธีใช้ " + DIALOG, start)
        you.hears("ตกลง " + PUSH_BUTTON, start)
        start = you.press("Escape")
        you.hears("วิธีใช้ " + PUSH_BUTTON, start)
        you.said_since(start)
        expect(len(announcements(orca.spoken[walk:])) == 1,
               "the result was announced again without a change: %r"
               % announcements(orca.spoken[walk:]))
        print("the help window opened and closed, and nothing was announced again")

        # Each ending of a file dialog gives the keyboard back to the help button, where it was.
        after_help = TOOLBAR[TOOLBAR.index(HELP_BUTTON) + 1] + " " + PUSH_BUTTON
        for name in ["visit-one", "visit-two"]:
            start = you.press("ctrl+shift+s")
            you.hears(SAVE_AS_DIALOG, start)
            you.press("ctrl+a")
            you.types(name)
            you.press("Return")
            you.hears("%s.orvalin - " % name, start)
            start = you.press("Tab")
            you.hears(after_help, start)
            you.press("shift+Tab")
        for typed, keys in FILE_DIALOG_ENDINGS:
            start = you.press("ctrl+o")
            you.hears(OPEN_DIALOG, start)
            you.types(typed)
            for key in keys:
                you.press(key)
            start = you.press("Tab")
            you.hears(after_help, start)
            you.press("shift+Tab")
        print("after every ending of the file dialogs the keyboard was back where it was: "
              + ", ".join(" ".join([typed] + keys) for typed, keys in FILE_DIALOG_ENDINGS))

        visit = os.path.join(work, "visit.orvalin")
        start = you.press("ctrl+shift+s")
        you.hears("บันทึกการประเมิน " + DIALOG, start)
        start = you.types_file_name(visit)
        you.hears(NOTIFICATION + "บันทึก visit.orvalin แล้ว", start)
        print("Save As ended with: บันทึก visit.orvalin แล้ว")

        earlier = os.path.join(work, "earlier.orvalin")
        with open(earlier, "w", encoding="utf-8") as f:
            json.dump(EARLIER, f, ensure_ascii=False)
        for _ in range(TOOLBAR.index("เปรียบเทียบกับการตรวจครั้งก่อน…") - TOOLBAR.index(HELP_BUTTON)):
            start = you.press("Tab")
        you.hears("เปรียบเทียบกับการตรวจครั้งก่อน… " + PUSH_BUTTON, start)
        start = you.press("space")
        you.hears("เปรียบเทียบกับการตรวจครั้งก่อน " + DIALOG, start)
        start = you.types_file_name(earlier)
        at = you.hears(NOTIFICATION + COMPARISON, start)
        comparison = announcements([orca.spoken[at]])[0]
        expect("เปลี่ยนแปลง" in comparison, "the comparison said %r" % comparison)
        expect(len(announcements(you.said_since(start))) == 1, "the comparison was said twice")
        print("the comparison was said once: " + comparison)

        for _ in range(TOOLBAR.index("เปรียบเทียบกับการตรวจครั้งก่อน…") - TOOLBAR.index("พิมพ์")):
            start = you.press("shift+Tab")
        you.hears("พิมพ์ " + PUSH_BUTTON, start)
        you.press("space")
        for _ in range(6):
            start = you.press("Tab")
            if any("บันทึกเป็น PDF " + PUSH_BUTTON in line for line in you.said_since(start)):
                break
        you.hears("บันทึกเป็น PDF " + PUSH_BUTTON, start)
        start = you.press("space")
        you.hears("บันทึกเป็น PDF " + DIALOG, start)
        start = you.types_file_name(os.path.join(work, "visit.pdf"))
        you.hears(NOTIFICATION + "บันทึก PDF visit.pdf แล้ว", start)
        expect(os.path.getsize(os.path.join(work, "visit.pdf")) > 0, "no PDF was saved")
        print("saving a PDF ended with: บันทึก PDF visit.pdf แล้ว")

        if no_printer:
            print("printing not heard: " + no_printer)
        else:
            start = you.press("space")
            you.hears("พิมพ์ " + DIALOG, start)
            start = you.press("Return")
            sent = announcements([orca.spoken[you.hears(PRINTED, start)]])[0]
            expect(sent.startswith("ส่ง ") and " และ " in sent, "printing said %r" % sent)
            orca.wait_for_jobs(2)
            print("printing ended with: " + sent)

        for _ in range(TOOLBAR.index("พิมพ์") - TOOLBAR.index("สร้าง")):
            start = you.press("shift+Tab")
        you.hears("สร้าง " + PUSH_BUTTON, start)
        start = you.press("space")
        you.hears(NOTIFICATION + NEW, start)
        expect(announcements(you.said_since(start)) == [NEW],
               "New announced %r" % announcements(you.said_since(start)))
        print("New was said once: " + NEW)

        start = you.press("ctrl+o")
        you.hears("เปิดการประเมิน " + DIALOG, start)
        start = you.types_file_name(visit)
        you.hears(NOTIFICATION + changed[0], start)
        expect(announcements(you.said_since(start)) == [changed[0]],
               "Open announced %r" % announcements(you.said_since(start)))
        print("Open said the saved result once: " + changed[0])

        # A change not saved, then Exit from its button.
        for _ in range(3):
            start = you.press("shift+Tab")
        you.hears(field_line(9, "1"), start)
        start = you.press("Up")
        you.hears("2", start)
        you.press("Tab")
        start = you.press("Tab")
        you.hears(TOOLBAR[0] + " " + PUSH_BUTTON, start)
        start = you.press("space")
        you.hears("ต้องการบันทึกการเปลี่ยนแปลงใน visit.orvalin หรือไม่", start)
        you.hears("คำตอบ: บันทึก, ไม่บันทึก, ยกเลิก", start)
        you.hears("บันทึก " + PUSH_BUTTON, start)
        start = you.press("Tab")
        you.hears("ไม่บันทึก " + PUSH_BUTTON, start)
        you.press("space")
        orca.wait_for_program_end()
        print("Exit asked with its three answers, and ended without saving")
    except Failure as failure:
        print("Orca test failed: %s" % failure, file=sys.stderr)
        print("Orca said, last:\n  " + "\n  ".join(orca.spoken[-40:]), file=sys.stderr)
        return 1
    finally:
        orca.stop()
    return 0


if __name__ == "__main__":
    sys.exit(check(sys.argv[1], sys.argv[2]))
