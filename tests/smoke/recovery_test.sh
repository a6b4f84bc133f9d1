#!/usr/bin/env bash
# The real program on a real X server under a window manager: scores an assessment and types a
# name into the notes, is killed with SIGKILL, starts again, is asked whether to bring the
# assessment back and shows the same chart, pixel for pixel, and the same note. Then a bad file
# on the command line: its error box shows at once, not under the splash window.
# Usage: recovery_test.sh PATH_TO_ORVALIN
set -euo pipefail

program=$(realpath "$1")

if [ -z "${RECOVERY_INSIDE_X:-}" ]; then
  for tool in xvfb-run openbox xdotool xprop import convert compare; do
    command -v "$tool" >/dev/null || { echo "recovery test needs $tool" >&2; exit 1; }
  done
  RECOVERY_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

work=$(mktemp -d)
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  kill "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_STATE_HOME=$work/home/.local/state
export QT_QPA_PLATFORM=xcb
mkdir -p "$HOME/Documents"
copies=$XDG_STATE_HOME/Orvalin

fail() {
  echo "recovery test failed: $*" >&2
  cat "$work/program.log" >&2 || true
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
splash_shows() {
  local shown
  for shown in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xprop -id "$shown" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_SPLASH && return 0
  done
  return 1
}
start() {
  "$program" "$@" >"$work/program.log" 2>&1 &
  pid=$!
  window=$(shown_window "ประเมินความเสี่ยงต่อโรคฟันผุ")
  [ -n "$window" ] || fail "the main window did not appear"
}
# The box the program shows now, captioned with its name; checks that it is not under the
# splash window, which would still show for five seconds.
box() {
  local found
  found=$(shown_window "^Orvalin$")
  [ -n "$found" ] || fail "no box showed: $1"
  splash_shows && fail "the splash window still shows over the box: $1"
  xdotool windowfocus --sync "$found"
  sleep 0.3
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
splash_shows || fail "the splash window did not show at start"
# The splash window stays on top for its first five seconds.
sleep 6
click "$spin_x" $((42 + ${row_top[1]} + 8))
scores=(x x 2 1 0 2 3 1 2 1)
for row in 2 3 4 5 6 7 8 9; do
  click "$factor_x" $((42 + ${row_top[$row]} + 18))
  xdotool type --delay 100 "${scores[$row]}"
done
# The notes button; its dialog opens on the given name, and Return is OK.
click $((131 + 16)) $((5 + 16))
notes=$(shown_window "หมายเหตุ")
[ -n "$notes" ] || fail "the notes dialog did not open"
xdotool windowfocus --sync "$notes"
sleep 0.3
xdotool type --delay 50 "Recovered Patient"
xdotool key Return
sleep 1
chart_shot "$work/typed.png"
ls "$copies"/recovery-*.orvalin >/dev/null 2>&1 || fail "no recovery copy in $copies after typing"
[ "$(stat -c %a "$copies")" = 700 ] || fail "the recovery folder is not the user's only"

kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=

start
box "the offer to bring the assessment back"
xdotool key Return
sleep 1
chart_shot "$work/recovered.png"
differing=$(compare -metric AE "$work/typed.png" "$work/recovered.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the recovered chart differs in $differing pixels"

# What came back is saved like any assessment: its file holds the note typed before the kill.
saved=$HOME/Documents/recovered.orvalin
xdotool key --window "$window" ctrl+s
dialog=$(xdotool search --sync --onlyvisible --name "บันทึกการประเมิน" | head -n 1)
[ -n "$dialog" ] || fail "Ctrl+S opened no save dialog"
# Until the dialog has read its folder and taken the focus into its name field.
sleep 1
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
for _ in $(seq 1 25); do
  [ -s "$saved" ] && break
  sleep 0.2
done
[ -s "$saved" ] || fail "no file at $saved after the save dialog"
grep -q '"givenName": "Recovered Patient"' "$saved" || fail "the note did not come back: $(cat "$saved")"
ls "$copies"/recovery-*.orvalin >/dev/null 2>&1 && fail "the recovery copy stayed after saving"
# Exit asks nothing: the assessment is saved.
click $((7 + 16)) $((5 + 16))
wait_for_exit

printf 'hello' >"$work/bad.orvalin"
start "$work/bad.orvalin"
box "the error about a bad file on the command line"
xdotool key Return
sleep 0.5
click $((7 + 16)) $((5 + 16))
wait_for_exit
ls "$copies"/recovery-*.orvalin >/dev/null 2>&1 && fail "a recovery copy stayed after a clean exit"
echo "recovery test passed: after SIGKILL the chart came back pixel for pixel with its note"
