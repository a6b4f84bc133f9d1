#!/usr/bin/env bash
# Drives the real program in a real X11 window under a window manager, as a person would: clicks
# into factor fields, types digits, presses spin buttons, holds a spin arrow while a field holds
# a refused text, opens and closes the notes dialog, shrinks the window and exits.
# Usage: smoke_test.sh PATH_TO_ORVALIN PATH_TO_DESKTOP_ENTRY
set -euo pipefail
# xdotool matches the Thai window titles only in a UTF-8 locale, whatever the user's is.
export LC_ALL=C.UTF-8

program=$(realpath "$1")
desktop_entry=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "${SMOKE_INSIDE_X:-}" ]; then
  for tool in xvfb-run openbox xdotool xwininfo xprop import convert compare; do
    command -v "$tool" >/dev/null || { echo "smoke test needs $tool" >&2; exit 1; }
  done
  SMOKE_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$desktop_entry"
fi

# A reparenting window manager, as on a desktop: it activates windows, and the boxes with them.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# The recovery copy of what is typed goes to a state folder of the test's own.
export QT_QPA_PLATFORM=xcb XDG_STATE_HOME=$work/state
"$program" >"$work/program.log" 2>&1 &
pid=$!

fail() {
  echo "smoke test failed: $*" >&2
  cat "$work/program.log" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

# The first visible window whose title matches, once one shows within ten seconds.
shown_window() {
  local found
  for _ in $(seq 1 50); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return; }
    sleep 0.2
  done
}
# The program's visible windows of one type, such as SPLASH or DIALOG.
windows_of_type() {
  local count=0 shown
  for shown in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xprop -id "$shown" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_$1" && count=$((count + 1))
  done
  echo "$count"
}

window=$(shown_window "ประเมินความเสี่ยงต่อโรคฟันผุ")
[ -n "$window" ] || fail "the main window did not appear within ten seconds"
# The window names the desktop entry it belongs to, so the desktop groups it under that entry.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$entry_class" ] && [ "$wm_class" = "$entry_class" ] ||
  fail "the window's class '$wm_class' is not the desktop entry's StartupWMClass '$entry_class'"
# The splash window stays on top for its first five seconds.
for _ in $(seq 1 50); do
  [ "$(windows_of_type SPLASH)" -eq 0 ] && break
  sleep 0.2
done
[ "$(windows_of_type SPLASH)" -eq 0 ] || fail "the splash window still shows after ten seconds"

# Positions inside the main window's client area, as laid out at its least width, which the
# toolbar's file and language buttons make wider than the design's 811.
client_width=893
factor_x=$((client_width - 252 + 161 + 14))
spin_x=$((client_width - 252 + 187 + 12))
row_top=(0 12 65 118 170 223 276 329 381 434 487)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
field_y() { echo $((42 + ${row_top[$1]} + 18)); }
spin_up_y() { echo $((42 + ${row_top[$1]} + 8)); }
# The program's dialog windows on screen: while no dialog is open, its message boxes.
boxes() { windows_of_type DIALOG; }
# The inside of one factor field as the screen shows it, clear of the spin button beside it.
field_shot() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -crop "22x33+$((client_width - 252 + 161 + 2))+$((42 + ${row_top[$1]} + 2))" +repage "$2"
}

# Green of the chance wedge (red 100, green 169, blue 50) in the chart's strip of a screenshot:
# right of the legend, whose swatch has the same green, and left of the factor column.
green_pixels() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -crop 340x574+216+42 +repage -fill black +opaque "rgb(100,169,50)" -fill white -opaque "rgb(100,169,50)" \
    -format "%[fx:int(mean*w*h)]" info:
}

for row in 2 3 4; do
  click "$factor_x" "$(field_y "$row")"
  xdotool type --delay 100 "1"
done
click "$spin_x" "$(spin_up_y 1)"
click "$spin_x" "$(spin_up_y 5)"
sleep 0.5
before=$(green_pixels)
[ "$before" -eq 0 ] || fail "the chart shows before seven entries ($before green pixels)"

click "$factor_x" "$(field_y 6)"
xdotool type --delay 100 "2"
sleep 0.5
after=$(green_pixels)
[ "$after" -gt 1000 ] || fail "no green wedge after seven entries ($after green pixels)"

# A refused letter in row 4, then row 8's up arrow held for a second: one box for the attempt
# to leave row 4, no endless chain, and afterwards the window takes the next digit.
click "$factor_x" "$(field_y 4)"
xdotool type --delay 100 "a"
sleep 0.5
[ "$(boxes)" -eq 1 ] || fail "a letter in row 4 gave $(boxes) boxes instead of one"
xdotool key Return
sleep 0.5
field_shot 8 "$work/row8_before.png"
xdotool mousemove --window "$window" "$spin_x" "$(spin_up_y 8)" mousedown 1
sleep 1
held=$(boxes)
xdotool mouseup 1
sleep 0.5
[ "$held" -le 1 ] || fail "holding row 8's arrow stacked $held boxes"
for _ in 1 2; do
  [ "$(boxes)" -eq 0 ] && break
  xdotool key Return
  sleep 0.5
done
[ "$(boxes)" -eq 0 ] || fail "a box still shows after the hold and two presses of Enter"
field_shot 8 "$work/row8_after.png"
changed=$(compare -metric AE "$work/row8_before.png" "$work/row8_after.png" null: 2>&1 || true)
[ "$changed" = 0 ] || fail "holding row 8's arrow changed row 8 ($changed pixels)"
click "$factor_x" "$(field_y 4)"
xdotool type --delay 100 "3"
sleep 0.5
[ "$(boxes)" -eq 0 ] || fail "the digit 3 in row 4 was refused"
# Row 4 from 1 to 3 means more diet risk: the green chance wedge shrinks.
fixed=$(green_pixels)
[ "$fixed" -lt "$after" ] || fail "the digit did not reach row 4 ($fixed green pixels, $after before)"

# Notes: the toolbar's notes button, then Esc closes the dialog.
click $((131 + 16)) $((5 + 16))
# The dialog's title is " หมายเหตุ"; the button's tooltip says the same word without the blank.
notes=$(shown_window "^ หมายเหตุ$")
[ -n "$notes" ] || fail "the notes dialog did not open within ten seconds"
xdotool windowfocus --sync "$notes" key Escape
sleep 0.5
xdotool search --onlyvisible --name "^ หมายเหตุ$" >/dev/null && fail "Esc did not close the notes dialog"

# The window shrinks no further than its controls allow.
xdotool windowsize "$window" 300 200
sleep 0.5
size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = "893x572" ] || fail "the shrunk window is $size, not the least size 893x572"

# Exit from the toolbar's first button, which the smallest window still shows. It asks whether
# to save what was typed; the button after "บันทึก" is "ไม่บันทึก".
click $((7 + 16)) $((5 + 16))
question=$(shown_window "^Orvalin$")
[ -n "$question" ] || fail "Exit did not ask whether to save the typed assessment"
xdotool windowfocus --sync "$question"
sleep 0.3
xdotool key Tab Return
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Exit"
wait "$pid" || fail "the program ended with exit code $?"
ls "$work/state/Orvalin/"*.orvalin >/dev/null 2>&1 && fail "the recovery copy stayed after Exit"
echo "smoke test passed: $after green pixels with a result, none before, $fixed after row 4 rose"
