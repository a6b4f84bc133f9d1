#!/usr/bin/env bash
# The real program on a real X server under a window manager, as a person uses it: scores an
# assessment, saves it with Ctrl+S through the save dialog, quits, starts again with the saved
# file as its argument (as the desktop does on a double click) and shows the same chart, pixel
# for pixel.
# Usage: file_round_trip_test.sh PATH_TO_ORVALIN
set -euo pipefail

program=$(realpath "$1")

if [ -z "${ROUND_TRIP_INSIDE_X:-}" ]; then
  for tool in xvfb-run openbox xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "file round trip test needs $tool" >&2; exit 1; }
  done
  ROUND_TRIP_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

work=$(mktemp -d)
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

# The program's own home, so the dialog keeps its settings and starts its search there.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=xcb
mkdir -p "$HOME/Documents"

fail() {
  echo "file round trip test failed: $*" >&2
  cat "$work/program.log" >&2 || true
  exit 1
}

start() {
  "$program" "$@" >"$work/program.log" 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name "ประเมินความเสี่ยงต่อโรคฟันผุ" | head -n 1)
  [ -n "$window" ] || fail "the main window did not appear"
  # The splash window stays on top for its first five seconds.
  sleep 6
}

wait_for_exit() {
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end on Exit"
  wait "$pid" || fail "the program ended with exit code $?"
  pid=
}

# The window's least width, 893, with Panel4 641 x 574: the chart's side is 412 at (218, 82).
client_width=893
chart_crop=412x412+218+$((42 + 82))
factor_x=$((client_width - 252 + 161 + 14))
spin_x=$((client_width - 252 + 187 + 12))
row_top=(0 12 65 118 170 223 276 329 381 434 487)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
chart_shot() {
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -crop "$chart_crop" +repage "$1"
}

start
click "$spin_x" $((42 + ${row_top[1]} + 8))
click "$spin_x" $((42 + ${row_top[1]} + 8))
scores=(x x 1 2 3 0 2 1 2 1)
for row in 2 3 4 5 6 7 8 9; do
  click "$factor_x" $((42 + ${row_top[$row]} + 18))
  xdotool type --delay 100 "${scores[$row]}"
done
sleep 0.5
chart_shot "$work/typed.png"
green=$(convert "$work/typed.png" -fill black +opaque "rgb(100,169,50)" -fill white \
  -opaque "rgb(100,169,50)" -format "%[fx:int(mean*w*h)]" info:)
[ "$green" -gt 1000 ] || fail "no chart after scoring ($green green pixels)"

# Ctrl+S opens the save dialog on the suggested name; the name typed replaces it.
saved=$HOME/Documents/visit.orvalin
xdotool key --window "$window" ctrl+s
dialog=$(xdotool search --sync --onlyvisible --name "บันทึกการประเมิน" | head -n 1)
[ -n "$dialog" ] || fail "Ctrl+S opened no save dialog"
sleep 0.5
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
for _ in $(seq 1 25); do
  [ -s "$saved" ] && break
  sleep 0.2
done
[ -s "$saved" ] || fail "no file at $saved after the save dialog"
xdotool search --onlyvisible --name "^visit.orvalin - " >/dev/null ||
  fail "the title does not name the saved file"

# Exit asks nothing: the assessment is saved.
click $((7 + 16)) $((5 + 16))
wait_for_exit

start "$saved"
sleep 0.5
xdotool search --onlyvisible --name "^visit.orvalin - " >/dev/null ||
  fail "the title does not name the opened file"
chart_shot "$work/opened.png"
differing=$(compare -metric AE "$work/typed.png" "$work/opened.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the opened file's chart differs in $differing pixels"
click $((7 + 16)) $((5 + 16))
wait_for_exit
echo "file round trip test passed: the saved and reopened chart match pixel for pixel ($green green pixels)"
