#!/usr/bin/env bash
# Drives the real program in a real X11 window as a person would: clicks into factor fields,
# types digits, presses spin buttons, opens and closes the notes dialog, and exits.
# Usage: smoke_test.sh PATH_TO_ORVALIN
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "${SMOKE_INSIDE_X:-}" ]; then
  for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "smoke test needs $tool" >&2; exit 1; }
  done
  SMOKE_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

export QT_QPA_PLATFORM=xcb
"$program" >"$work/program.log" 2>&1 &
pid=$!

fail() {
  echo "smoke test failed: $*" >&2
  cat "$work/program.log" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

window=$(xdotool search --sync --onlyvisible --name "ประเมินความเสี่ยงต่อโรคฟันผุ" | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"
# The splash window stays on top for its first five seconds.
sleep 6

# Positions inside the main window's client area, as laid out at its design size.
factor_x=$((811 - 252 + 161 + 14))
spin_x=$((811 - 252 + 187 + 12))
row_top=(0 12 65 118 170 223 276 329 381 434 487)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
field_y() { echo $((42 + ${row_top[$1]} + 18)); }
spin_up_y() { echo $((42 + ${row_top[$1]} + 8)); }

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

# Notes: the toolbar's notes button, then Esc closes the dialog.
click $((131 + 16)) $((5 + 16))
# The dialog's title is " หมายเหตุ"; the button's tooltip says the same word without the blank.
notes=$(xdotool search --sync --onlyvisible --name "^ หมายเหตุ$" | head -n 1)
[ -n "$notes" ] || fail "the notes dialog did not open"
xdotool windowfocus --sync "$notes" key Escape
sleep 0.5
xdotool search --onlyvisible --name "^ หมายเหตุ$" >/dev/null && fail "Esc did not close the notes dialog"

# Exit from the toolbar's first button.
click $((7 + 16)) $((5 + 16))
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Exit"
wait "$pid" || fail "the program ended with exit code $?"
echo "smoke test passed: $after green pixels with a result, none before"
