#!/usr/bin/env bash
# Runs the screen-fit test program under Wine with Windows' own platform, on an X screen of the
# given size with Windows set to the given dots per inch, as a clinic's laptop at 125% or a full
# HD screen at 150% has it, in a Wine prefix of its own: each window lies inside the screen,
# every control can be brought into view, and the OK buttons and the tenth factor row press.
# Usage: screen_scale_test.sh SCREEN_FIT_TESTS_EXE WINDOWS_QT WINDOWS_THAI WIDTHxHEIGHT DPI
set -euo pipefail
test_program=$(realpath "$1")
qt=$2 thai=$3 screen=$4 dpi=$5
if [ -z "${SCALE_INSIDE_X:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "screen scale test needs xvfb-run" >&2; exit 1; }
  SCALE_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@"
fi

work=$(mktemp -d)
wine=/usr/lib/wine/wine64
export HOME=$work/home WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$HOME"
# Wine sees none of this machine's fonts, as a clinic's Windows has none of them.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
export FONTCONFIG_FILE=$work/fonts.conf
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "screen scale test at $dpi dpi on $screen failed: $*" >&2
  [ ! -f "$work/test.log" ] || tr -d '\r' <"$work/test.log" >&2
  exit 1
}

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="Z:$qt/bin;Z:$thai/bin;Z:$runtime;Z:/usr/x86_64-w64-mingw32/lib"
"$wine" wineboot --init >/dev/null 2>&1
# Windows keeps the scale in two places; Wine reads one or the other by version.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
"$wine" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
  /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
/usr/lib/wine/wineserver -w

# QtTest writes to the debugger where there is no console; Wine shows that on stderr.
WINEDEBUG=-all,+debugstr "$wine" "$test_program" >"$work/test.log" 2>&1 ||
  fail "the test program ended with exit code $?"
grep -F 'Totals:' "$work/test.log" >/dev/null || fail "the test program did not run its tests"
# The scale must have taken: otherwise the windows would have been tried at 100%.
ratio=$(awk -v d="$dpi" 'BEGIN { printf "%.2f", d / 96 }')
grep -F "$ratio device pixels a pixel" "$work/test.log" >/dev/null ||
  fail "Windows did not scale by $ratio"
# What each window became, for the log.
tr -d '\r' <"$work/test.log" | grep -E 'QINFO|Totals' |
  sed -e 's/^.*QINFO  : [A-Za-z]*::/  /' -e 's/^.*"Totals/Totals/' -e 's/\\n.*$//'
