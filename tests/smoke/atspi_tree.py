"""Reads the program's accessible tree through the AT-SPI bus, as a screen reader does.

Usage: atspi_tree.py PATH_TO_ORVALIN, inside a D-Bus session with an X server.

Finds the ten factor fields by their names, scores them with the "เพิ่มคะแนน" buttons' press action,
reads the chart's wedges and checks that the chart tells listeners when its result changes; then
opens the interpretation dialog and reads what would help most. Exits non-zero with a message on
the first fault.
Run with Debian's /usr/bin/python3, which has pyatspi.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FIELDS = [
    "ฟันผุที่มี, 0-3",
    "โรคที่เกี่ยวข้อง, 0-2",
    "ลักษณะอาหาร, 0-3",
    "ความถี่ในการบริโภคอาหาร, 0-3",
    "ปริมาณคราบจุลินทรีย์, 0-3",
    "Mutans streptococci, 0-3",
    "ประวัติการได้รับฟลูโอไรด์, 0-3",
    "การหลั่งของน้ำลาย, 0-3",
    "ประสิทธิภาพ การปรับสภาวะกรดด่าง ในน้ำลาย, 0-2",
    "ข้อพิจารณาทางคลินิกของผู้ตรวจ, 0-3",
]
PLACEHOLDER = "Orvalin จะปรากฏบริเวณนี้ เมื่อท่านได้บันทึกข้อมูลอย่างน้อย 7 ค่าลงในกล่องข้อมูลทางด้านขวา"
# Rows 1 to 9; row 10 keeps its preset 1. With both settings standard the model gives Chance
# 36.24, Diet, Bacteria and Susceptibility 18.29 each and Surroundings 8.91.
SCORES = [2, 1, 2, 2, 2, 2, 2, 1, 1]
WEDGES = [
    "โอกาสเลี่ยงการเกิดฟันผุใหม่, 36%",
    "สภาวะแวดล้อม, 9%",
    "ความไวต่อการเกิดโรคฟันผุ, 18%",
    "แบคทีเรีย, 18%",
    "อาหาร, 18%",
]

# What would help most for those scores, as the interpretation dialog tells it; the model's tests
# work the figures out.
WHAT_IF_HEADING = "สิ่งที่ช่วยได้มากที่สุด"
WHAT_IF_LINES = [
    "ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 36%",
    "1. ถ้าคะแนนปัจจัย \"ประวัติการได้รับฟลูโอไรด์\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 62% (เพิ่มขึ้น 26 จุด)",
    "2. ถ้าคะแนนปัจจัย \"Mutans streptococci\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 57% (เพิ่มขึ้น 21 จุด)",
    "3. ถ้าคะแนนปัจจัย \"ความถี่ในการบริโภคอาหาร\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 56% (เพิ่มขึ้น 20 จุด)",
    "ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 99%",
    "ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล",
]


def fail(message):
    print("AT-SPI test failed: " + message, file=sys.stderr)
    sys.exit(1)


# Events the program sent, as (type, source name) pairs, gathered while `until` waits.
events = []


def pump():
    """Delivers the events that have arrived to the listener."""
    while GLib.MainContext.default().iteration(False):
        pass


def until(condition, what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail(what() if callable(what) else what)


def quiet(seconds=0.3):
    """Waits until the program has sent nothing for `seconds`, then forgets what it sent."""
    while True:
        pump()
        count = len(events)
        time.sleep(seconds)
        pump()
        if len(events) == count:
            events.clear()
            return


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Orvalin":
            return app
    return None


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def named(root, role, name):
    return [n for n in descendants(root) if n.getRole() == role and n.name == name]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def main(program_path):
    # Listening before the program starts: it asks once at start-up which events have listeners.
    pyatspi.Registry.registerEventListener(
        lambda event: events.append((event.type, event.source.name)),
        "object:property-change:accessible-description", "object:property-change:accessible-name")
    running = subprocess.Popen([program_path])
    try:
        read_the_program()
    finally:
        running.terminate()
        running.wait()


def read_the_program():
    app = until(program, "the program did not appear on the accessibility bus", seconds=30)
    window = until(lambda: next((w for w in app if w is not None and "ประเมินความเสี่ยงต่อโรคฟันผุ" in w.name), None),
                   "the main window is not in the accessible tree")

    fields = []
    for name in FIELDS:
        found = named(window, pyatspi.ROLE_SPIN_BUTTON, name)
        if len(found) != 1:
            fail("expected one spin field named %r, found %d" % (name, len(found)))
        fields.append(found[0])
    if window.getRole() != pyatspi.ROLE_FRAME:
        fail("the main window is exposed as %s, not as a frame" % window.getRoleName())
    frames = [n for n in descendants(window) if n.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_FILLER)]
    if frames:
        fail("the main window holds frames or fillers: %r" % [(n.getRoleName(), n.name) for n in frames])
    for caption in ("ประเทศ/จังหวัด", "กลุ่ม"):
        if len(named(window, pyatspi.ROLE_COMBO_BOX, caption)) != 1:
            fail("expected one setting box named %r" % caption)
    print("found the ten factor fields and the two setting boxes by name")

    chart = named(window, pyatspi.ROLE_CHART, "แผนภูมิผลการประเมิน")
    if len(chart) != 1:
        fail("expected one chart named แผนภูมิผลการประเมิน, found %d" % len(chart))
    chart = chart[0]
    placeholder = named(window, pyatspi.ROLE_PANEL, PLACEHOLDER)
    if len(placeholder) != 1 or not showing(placeholder[0]):
        fail("the placeholder message is not shown before a result")
    if showing(chart):
        fail("the chart shows before seven factors are entered")

    for row, score in enumerate(SCORES):
        up = "เพิ่มคะแนน " + FIELDS[row].rsplit(", ", 1)[0]
        buttons = named(window, pyatspi.ROLE_PUSH_BUTTON, up)
        if len(buttons) != 1:
            fail("expected one button named %r, found %d" % (up, len(buttons)))
        # A blank field becomes 0 on the first press.
        for step in range(score + 1):
            quiet()
            buttons[0].queryAction().doAction(0)
            until(lambda: fields[row].queryValue().currentValue == step,
                  "pressing %r did not step row %d to %d" % (up, row + 1, step))

    # The last press changed the result: the chart and each of its wedges said so. Checked before
    # the tree is read, since the client drops a name change it has already read.
    until(lambda: ("object:property-change:accessible-description", "แผนภูมิผลการประเมิน") in events
          and all(("object:property-change:accessible-name", wedge) in events for wedge in WEDGES),
          lambda: "the chart and its wedges did not announce the last result, only %r" % events)
    until(lambda: showing(chart), "the chart did not show after seven factors")
    wedges = until(lambda: [w.name for w in chart] if chart.childCount == 5 else None,
                   "the chart does not expose five wedges")
    if wedges != WEDGES:
        fail("the chart's wedges read %r, expected %r" % (wedges, WEDGES))
    if chart.description != "\n".join(WEDGES):
        fail("the chart's description reads %r" % chart.description)
    if showing(placeholder[0]):
        fail("the placeholder still shows beside the result")
    print("read the chart's wedges: " + "; ".join(wedges))
    read_what_would_help_most(app, window)


def read_what_would_help_most(app, window):
    button = named(window, pyatspi.ROLE_PUSH_BUTTON, "การแปลผลและมาตรการที่แนะนำ")
    if len(button) != 1:
        fail("expected one interpretation button, found %d" % len(button))
    # The press opens the modal dialog, and its reply comes only once the dialog closes.
    try:
        button[0].queryAction().doAction(0)
    except GLib.GError:
        pass
    dialog = until(lambda: next((w for w in app if w is not None and w.name.strip() == "การแปลผลและมาตรการที่แนะนำ"
                                 and showing(w)), None),
                   "the interpretation dialog did not open")
    section = until(lambda: named(dialog, pyatspi.ROLE_PANEL, WHAT_IF_HEADING),
                    "the interpretation dialog has no section named %r" % WHAT_IF_HEADING)
    if len(section) != 1 or not showing(section[0]):
        fail("expected one shown section named %r, found %d" % (WHAT_IF_HEADING, len(section)))
    # Tab stops at the section, so a screen reader reads it out when the keyboard gets there.
    if not section[0].getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the section cannot take the focus")
    if section[0].description != "\n".join(WHAT_IF_LINES):
        fail("the section's description reads %r" % section[0].description)
    lines = [n.name for n in section[0] if n is not None and n.getRole() == pyatspi.ROLE_LABEL]
    if lines != WHAT_IF_LINES:
        fail("the section's lines read %r" % lines)
    print("read what would help most: " + section[0].description.replace("\n", " / "))
    ok = named(dialog, pyatspi.ROLE_PUSH_BUTTON, "ตกลง")
    if len(ok) != 1:
        fail("expected one OK button in the interpretation dialog, found %d" % len(ok))
    ok[0].queryAction().doAction(0)
    until(lambda: not showing(dialog), "the interpretation dialog did not close")


if __name__ == "__main__":
    main(sys.argv[1])
