#!/usr/bin/env bash
# Installs Orvalin from its Windows installer, silently, under Wine in a Wine prefix of its own
# that also has Windows' own Latin-only bitmap "MS Sans Serif": first for the user alone, as
# one without administrator rights gets it (/CurrentUser: %LOCALAPPDATA%\Programs, HKCU). Checks
# that the installed folder alone breaks Thai lines between words and draws Thai in scalable Thai
# faces, then as a person would: starts the installed program on a real X server under a window
# manager, enters seven factors, sees the chart, types the patient's name into the notes and
# saves the result as PDF, prints the result page, opens a saved assessment as a double click in
# Explorer would; then uninstalls silently as the list of installed programs would and finds
# nothing left. Then once more for everyone (/AllUsers: Program Files, HKLM): opens the
# assessment through its file type and uninstalls. Wine sees none of this machine's fonts, so
# the program draws with the ones it carries. Wine prints through CUPS: here through a scheduler
# of the test's own, whose one queue, A4 and the default, writes the job to a file.
# Usage: smoke_test.sh PATH_TO_INSTALLER THAI_LINE_BREAKS_TESTS_EXE FONTS_TESTS_EXE QT6TEST_DLL
set -euo pipefail
# Filters in pipes read their whole input (grep without -q, sed instead of head): a writer that
# dies of SIGPIPE would fail the pipe.

installer=$(realpath "$1")
bitmap_font=/usr/share/wine/fonts/sserife.fon
line_breaks_test=$(realpath "$2")
fonts_test=$(realpath "$3")
qt_test_dll=$(realpath "$4")
if [ -z "${SMOKE_INSIDE_X:-}" ]; then
  for tool in xvfb-run openbox xdotool import convert pdftotext pdffonts pdfinfo ps2pdf lpadmin; do
    command -v "$tool" >/dev/null || { echo "smoke test needs $tool" >&2; exit 1; }
  done
  [ -f "$bitmap_font" ] || { echo "smoke test needs $bitmap_font (fonts-wine)" >&2; exit 1; }
  SMOKE_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$0" "$installer" "$line_breaks_test" "$fonts_test" "$qt_test_dll"
fi

work=$(mktemp -d)
wine=/usr/lib/wine/wine64
# Wine links the Windows user's folders to the home folder: a private one.
export HOME=$work/home WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$HOME"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
export FONTCONFIG_FILE=$work/fonts.conf
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_DOCUMENTS_DIR
# Wine writes a window's title for the window system in the Unix locale's character set, where
# xdotool looks for the Thai titles by name: UTF-8 here whatever the caller's, as on a Thai
# desktop. The rest of the locale stays the caller's.
if [ -n "${LC_ALL:-}" ]; then
  export LANG=$LC_ALL
  unset LC_ALL
fi
export LC_CTYPE=C.UTF-8

wm=""
pid=""
cupsd=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$cupsd" ] || kill "$cupsd" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "Windows smoke test failed: $*" >&2
  [ ! -f "$work/program.log" ] || cat "$work/program.log" >&2
  exit 1
}
# True when the registry has no key `$1`.
listed_nowhere() {
  ! "$wine" reg query "$1" >/dev/null 2>&1
}

# Waits up to `seconds` for a command to succeed.
within() {
  local seconds=$1
  shift
  for _ in $(seq 1 $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# The scheduler runs its filters as lp, which must reach its folders; only root may start it so,
# and elsewhere the printing step is left out.
printing=""
[ "$(id -u)" -ne 0 ] || printing=1
start_scheduler() {
  chmod 755 "$work"
  cups=$work/cups
  mkdir -p "$cups/etc" "$cups/spool/tmp" "$cups/cache" "$cups/state" "$cups/log"
  mkdir -m 777 "$work/printed"
  printf '%s\n' "Listen $cups/cups.sock" "WebInterface No" "Browsing Off" "DefaultAuthType None" \
    "<Policy default>" "<Limit All>" "Order deny,allow" "</Limit>" "</Policy>" >"$cups/etc/cupsd.conf"
  printf '%s\n' "ServerRoot $cups/etc" "RequestRoot $cups/spool" "TempDir $cups/spool/tmp" \
    "CacheDir $cups/cache" "StateDir $cups/state" "ServerBin /usr/lib/cups" "DataDir /usr/share/cups" \
    "ErrorLog $cups/log/error_log" "AccessLog $cups/log/access_log" "PageLog $cups/log/page_log" \
    "User lp" "Group lp" "SystemGroup root" "FileDevice Yes" >"$cups/etc/cups-files.conf"
  # Wine and the CUPS tools reach this scheduler only.
  export CUPS_SERVER=$cups/cups.sock
  unset PRINTER LPDEST
  /usr/sbin/cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" &
  cupsd=$!
  within 20 bash -c 'lpstat -r 2>/dev/null | grep "is running" >/dev/null' ||
    fail "the private cupsd does not answer"
  driver=$(lpinfo -m | grep -o '^\S*CUPS-PDF_opt\.ppd' | sed -n 1p)
  [ -n "$driver" ] || fail "no cups-pdf driver is installed"
  lpadmin -p OrvalinTest -E -v "file://$work/printed/job" -m "$driver" -o PageSize=A4 2>/dev/null
  lpadmin -d OrvalinTest
}
if [ -n "$printing" ]; then
  start_scheduler
else
  echo "not root: the result page is not printed through a scheduler of the test's own" >&2
fi

"$wine" wineboot --init >/dev/null 2>&1
# Every Windows 10 and 11 has this face, registered as Windows registers it.
cp "$bitmap_font" "$WINEPREFIX/drive_c/windows/Fonts/"
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
  /v 'MS Sans Serif 8,10,12,14,18,24' /d "$(basename "$bitmap_font")" /f >/dev/null 2>&1
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!

# Wine's answer for a folder of the Windows user's, as a path here.
windows_folder() { "$wine" winepath -u "$("$wine" cmd /c echo "%$1%" | tr -d '\r')" | tr -d '\r'; }
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalin'
# A value of a registry key (without a name, the key's default value), as `reg query` shows
# it; empty where there is none.
registry_value() {
  local value=(/ve)
  [ $# -lt 2 ] || value=(/v "$2")
  "$wine" reg query "$1" "${value[@]}" 2>/dev/null | tr -d '\r' | sed -n 's/^ *[^ ]* *REG_[A-Z]* *//p'
}
# A key and what is under it, as UTF-8 text: `reg query` writes Thai as question marks.
registry_export() {
  rm -f "$work/export.reg"
  "$wine" reg export "$1" 'Z:'"${work//\//\\}"'\export.reg' /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r'
}

# Installs for `mode` (CurrentUser or AllUsers) and checks that everything is where that mode
# puts it: under `root` (HKCU or HKLM), in `folder`, `menu` and `desktop`, which the later steps
# use as well.
install() {
  mode=$1 root=$2 folder=$3 menu=$4 desktop=$5
  local types other
  folder_windows=$("$wine" winepath -w "$folder" | tr -d '\r')
  "$wine" "$installer" /S "/$mode" >/dev/null 2>&1 || fail "/$mode: the installer ended with exit code $?"
  [ -f "$folder/Orvalin.exe" ] || fail "/$mode: no Orvalin.exe in $folder"
  [ -f "$menu/Orvalin/Orvalin.lnk" ] || fail "/$mode: no Start-menu folder with the program in $menu"
  [ -f "$desktop/Orvalin.lnk" ] || fail "/$mode: no desktop shortcut in $desktop"
  registry_value "$root\\$uninstall_key" QuietUninstallString | grep -F "uninstall.exe\" /$mode /S" >/dev/null ||
    fail "/$mode: the uninstaller is not in the list of installed programs under $root"
  [ "$(registry_value "$root\\Software\\Classes\\.orvalin")" = Orvalin.Assessment ] ||
    fail "/$mode: the .orvalin file type is not registered under $root"
  registry_export "$root\\Software\\Classes\\.orvalin" | grep -Fx '"Orvalin.Assessment"=""' >/dev/null ||
    fail "/$mode: the program is not among .orvalin's OpenWithProgids under $root"
  types=$(registry_export "$root\\Software\\Classes\\Orvalin.Assessment")
  grep -Fx '@="การประเมิน Orvalin"' <<<"$types" >/dev/null ||
    fail "/$mode: the file type has no Thai name under $root: $types"
  grep -F 'Orvalin.exe\" \"%1\""' <<<"$types" >/dev/null ||
    fail "/$mode: .orvalin files do not open in the program with the file as its argument: $types"
  other=HKLM
  [ "$root" = HKCU ] || other=HKCU
  [ -z "$(registry_value "$other\\$uninstall_key" UninstallString)" ] ||
    fail "/$mode: the program is listed under $other as well"
  ! "$wine" reg query "$other\\Software\\Classes\\Orvalin.Assessment" >/dev/null 2>&1 ||
    fail "/$mode: the file type is registered under $other as well"
}

# Uninstalls as the list of installed programs does, with its quiet command, and checks that
# nothing is left. The uninstaller copies itself away and removes the folder from there.
uninstall() {
  local command program arguments
  command=$(registry_value "$root\\$uninstall_key" QuietUninstallString)
  program=${command#\"}
  program=${program%%\"*}
  arguments=${command#\"*\" }
  # shellcheck disable=SC2086 # the switches, one word each
  "$wine" "$program" $arguments >/dev/null 2>&1 || fail "/$mode: the uninstaller ended with exit code $?"
  within 60 test ! -e "$folder" || fail "/$mode: the program's folder is still there: $(ls -R "$folder")"
  # The uninstaller goes on after the folder, with the shortcuts and the registry.
  within 60 test ! -e "$menu/Orvalin" || fail "/$mode: the Start-menu folder is still there"
  within 60 test ! -e "$desktop/Orvalin.lnk" || fail "/$mode: the desktop shortcut is still there"
  within 60 listed_nowhere "$root\\$uninstall_key" || fail "/$mode: the uninstaller is still listed"
  for key in .orvalin Orvalin.Assessment; do
    within 60 listed_nowhere "$root\\Software\\Classes\\$key" ||
      fail "/$mode: $root\\Software\\Classes\\$key is still there"
  done
}

# The installer asks for its language first, with Thai chosen on this Windows in English (or in
# the caller's language): Enter keeps Thai, "E" picks English, and the pages then speak it.
# Nothing is installed before the pages that follow.
installer_language() {
  local keys=$1 title=$2 chooser page
  LANG=en_US.UTF-8 "$wine" "$installer" >/dev/null 2>&1 &
  chooser=$(within 30 xdotool search --onlyvisible --name "^ภาษา / Language$" | sed -n 1p) || true
  if [ -z "$chooser" ]; then
    fail "the installer did not ask for its language"
  else
    xdotool windowactivate --sync "$chooser"
    # shellcheck disable=SC2086 # one key a word
    xdotool key --delay 300 $keys Return
    page=$(within 30 xdotool search --onlyvisible --name "^$title$" | sed -n 1p) || true
    [ -n "$page" ] || fail "no installer page titled '$title' after the keys '${keys:+$keys }Return'"
  fi
  /usr/lib/wine/wineserver -k 2>/dev/null || true
}
installer_language "" "ติดตั้ง Orvalin"
installer_language "E" "Orvalin Setup"

local_app_data=$(windows_folder LOCALAPPDATA)
install CurrentUser HKCU "$local_app_data/Programs/Orvalin" \
  "$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs" "$(windows_folder USERPROFILE)/Desktop"

# Runs a QtTest program from the installed folder with nothing else on its path, then takes it
# and the QtTest DLL away again, so that the uninstaller finds its own files.
run_in_folder() {
  local test=$1 log=$work/$(basename "$1").log
  shift
  cp "$test" "$qt_test_dll" "$folder/"
  # QtTest writes to the debugger where there is no console; Wine shows that on stderr.
  WINEDEBUG=-all,+debugstr "$wine" "$folder_windows\\$(basename "$test")" \
    >"$log" 2>&1 || fail "$*:" "$(tr -d '\r' <"$log")"
  ! grep -F 'SKIP' "$log" >/dev/null || fail "$* (skipped):" "$(tr -d '\r' <"$log")"
  rm "$folder/$(basename "$test")" "$folder/$(basename "$qt_test_dll")"
}
# Qt breaks Thai lines with the thai.dll it finds beside the program, which reads its word list
# beside itself.
run_in_folder "$line_breaks_test" "Thai lines do not break between words with the installed folder's libthai"
# The bitmap "MS Sans Serif" is passed over for a scalable face with Thai glyphs.
run_in_folder "$fonts_test" "the installed program does not draw Thai in a scalable Thai face"

"$wine" "$folder_windows\\Orvalin.exe" >"$work/program.log" 2>&1 &
pid=$!
# The main window whose title matches, once the splash window, on top for its first five
# seconds, has gone.
main_window() {
  within 30 xdotool search --onlyvisible --name "$1" | sed -n 1p
  sleep 6
}
window=$(main_window "ประเมินความเสี่ยงต่อโรคฟันผุ")
[ -n "$window" ] || fail "the main window did not appear"

# Positions inside the main window's client area, as laid out at its least width (as in the
# Linux smoke test).
client_width=893
factor_x=$((client_width - 252 + 161 + 14))
row_top=(0 12 65 118 170 223 276 329 381 434 487)
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }
field_y() { echo $((42 + ${row_top[$1]} + 18)); }
# Green of the chance wedge in the chart's strip of a screenshot, as in the Linux smoke test.
green_pixels() {
  import -window "$window" "$work/shot.png"
  convert "$work/shot.png" -crop 340x574+216+42 +repage -fill black +opaque "rgb(100,169,50)" \
    -fill white -opaque "rgb(100,169,50)" -format "%[fx:int(mean*w*h)]" info:
}
dialog() { xdotool search --sync --onlyvisible --name "$1" | sed -n 1p; }

# Row 1 takes its score from the arrow keys only, and the clinical judgement is preset: rows 2
# to 6 make six entries, row 7 the seventh.
for row in 2 3 4 5 6; do
  click "$window" "$factor_x" "$(field_y "$row")"
  xdotool type --delay 100 "1"
done
sleep 0.5
before=$(green_pixels)
[ "$before" -eq 0 ] || fail "the chart shows before seven entries ($before green pixels)"
click "$window" "$factor_x" "$(field_y 7)"
xdotool type --delay 100 "2"
sleep 1
after=$(green_pixels)
[ "$after" -gt 1000 ] || fail "no green wedge after seven entries ($after green pixels)"

# The patient's given name in the notes, from the toolbar's notes button.
click "$window" $((131 + 16)) $((5 + 16))
notes=$(dialog "^ หมายเหตุ$")
[ -n "$notes" ] || fail "the notes dialog did not open"
xdotool windowactivate --sync "$notes"
sleep 1
click "$notes" $((98 + 100)) $((34 + 14))
xdotool type --delay 100 "Somchai"
sleep 1
click "$notes" $((237 + 51)) $((531 + 19))

# Print, then save as PDF instead, through Windows' own save dialog, the name typed over the
# suggested one as a full path. Under Xvfb, Wine's dialog now and then closes without a file, as
# if cancelled: then the PDF button is pressed again, up to three times.
mkdir "$work/saved"
pdf=$work/saved/Somchai.pdf
for attempt in 1 2 3; do
  click "$window" $((193 + 16)) $((5 + 16))
  print=$(dialog "^พิมพ์$")
  [ -n "$print" ] || fail "the print dialog did not open"
  click "$print" $((87 + 106)) $((215 + 16))
  save=$(dialog "^บันทึกเป็น PDF$")
  [ -n "$save" ] || fail "the save dialog did not open"
  sleep 5
  xdotool windowactivate --sync "$save" key End shift+Home Delete
  xdotool type --delay 50 "Z:${pdf//\//\\}"
  xdotool key Return
  within 20 test -s "$pdf" && break
  echo "attempt $attempt: no PDF after the save dialog closed" >&2
done
[ -s "$pdf" ] || fail "no PDF was saved as $pdf"
sleep 1
pdftotext "$pdf" - | grep "Somchai" >/dev/null || fail "the PDF's text does not hold the patient's name"
carried=$(ls "$folder/fonts" | sed 's/\.ttf$//; s/-.*//' | sort -u | paste -sd'|')
pdffonts "$pdf" | grep -E "$carried" >/dev/null ||
  fail "the PDF uses none of the fonts the program carries ($carried): $(pdffonts "$pdf")"

# The result page alone to the default printer, which Wine took from the scheduler.
print_result_page() {
  click "$window" $((193 + 16)) $((5 + 16))
  print=$(dialog "^พิมพ์$")
  [ -n "$print" ] || fail "the print dialog did not open again"
  click "$print" $((14 + 17 + 10)) $((13 + 52 + 14))
  click "$print" $((87 + 47)) $((171 + 16))
  within 60 bash -c '[ "$(lpstat -W completed -o | wc -l)" -ge 1 ]' ||
    fail "the scheduler finished no job: $(lpstat -o) $(tail -n 5 "$cups/log/error_log")"
  # Wine's printer driver hands CUPS PostScript.
  ps2pdf "$work/printed/job" "$work/printed.pdf" || fail "the printed job is not PostScript"
  paper=$(pdfinfo "$work/printed.pdf" |
    awk '/^Page size:/ { print $3 "x" $5 } /^Pages:/ { print $2 }' | paste -sd' ')
  [ "$paper" = "1 595x842" ] || fail "the printout is not one A4 page: $paper"
}
[ -z "$printing" ] || print_result_page

# Exit from the toolbar's first button. With "asks", Exit first asks whether to save what was
# typed, and the button after "บันทึก" is "ไม่บันทึก".
exit_program() {
  click "$window" $((7 + 16)) $((5 + 16))
  if [ "${1:-}" = asks ]; then
    question=$(within 10 xdotool search --onlyvisible --name "^Orvalin$" | sed -n 1p)
    [ -n "$question" ] || fail "Exit did not ask whether to save the typed assessment"
    xdotool windowactivate --sync "$question"
    sleep 0.5
    xdotool key Tab Return
  fi
  within 10 bash -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end on Exit"
  pid=""
}
exit_program asks

# An assessment of the same entries, saved where a clinic might keep it, opened as Explorer
# opens a double-clicked file: through the registered file type, with the path (Thai, with a
# blank) as the program's argument. The title names the file and the chart is the same.
mkdir "$work/saved/คนไข้ ปี 2567"
assessment="$work/saved/คนไข้ ปี 2567/สมชาย ใจดี.orvalin"
cat >"$assessment" <<'END'
{
    "factors": [" ", "1", "1", "1", "1", "1", "2", " ", " ", "1"],
    "format": "orvalin-assessment",
    "note": {"comments": [], "examDate": "", "examiner": "", "givenName": "สมชาย",
             "idCode": "", "surname": "ใจดี"},
    "saved": "2024-01-12T09:30:05+07:00",
    "settings": {"countryArea": "standard", "riskGroup": "standard"},
    "version": 1
}
END
# The program's process in this test's own Wine prefix: other prefixes on the machine may run
# it as well, and other commands may name it.
program_pid() {
  local candidate
  for candidate in $(pgrep -f '^[A-Za-z]:\\.*\\Orvalin\.exe'); do
    tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -Fx "WINEPREFIX=$WINEPREFIX" >/dev/null &&
      echo "$candidate" && return
  done
}
# Opens the assessment through its file type and checks the window and its chart. Explorer looks
# a file type up in HKCU's classes before HKLM's; Wine's shell only in HKLM's, so for the user's
# own installation the registered command is read and run here as Explorer would.
open_assessment() {
  if [ "$root" = HKCU ]; then
    local type command program
    type=$(registry_value 'HKCU\Software\Classes\.orvalin')
    command=$(registry_value "HKCU\\Software\\Classes\\$type\\shell\\open\\command")
    program=${command#\"}
    program=${program%%\"*}
    [ "$command" = "\"$program\" \"%1\"" ] || fail "/$mode: the file type's command is not the program and the file: $command"
    "$wine" "$program" "$("$wine" winepath -w "$assessment" | tr -d '\r')" >"$work/program.log" 2>&1 &
  else
    # Where the type is unknown, Wine's shell waits on a message box.
    timeout 60 "$wine" start /unix "$assessment" >"$work/program.log" 2>&1 ||
      fail "/$mode: Wine's shell opened no program for the file"
  fi
  window=$(main_window "^สมชาย ใจดี\.orvalin - ")
  [ -n "$window" ] || fail "/$mode: the opened file's name is not in a window's title"
  pid=$(program_pid)
  [ -n "$pid" ] || fail "/$mode: no Orvalin.exe runs in the test's Wine prefix"
  tr '\0' ' ' <"/proc/$pid/cmdline" | grep -F "$folder_windows\\Orvalin.exe" >/dev/null ||
    fail "/$mode: the file opened in another program: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
  opened=$(green_pixels)
  [ "$opened" -eq "$after" ] ||
    fail "/$mode: the opened file shows $opened green pixels, the same entries typed $after"
  exit_program
}
open_assessment
uninstall

install AllUsers HKLM "$(windows_folder ProgramW6432)/Orvalin" \
  "$(windows_folder ProgramData)/Microsoft/Windows/Start Menu/Programs" "$(windows_folder PUBLIC)/Desktop"
open_assessment
uninstall
echo "Windows smoke test passed: installed for the user alone, Thai lines break between words in scalable Thai" \
  "faces beside the bitmap MS Sans Serif, $after green pixels" \
  "with a result, PDF saved, result page printed on A4, a saved assessment opened from its file" \
  "type with the same chart, uninstalled; for everyone: opened from its file type, uninstalled"
