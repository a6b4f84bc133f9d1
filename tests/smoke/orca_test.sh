#!/usr/bin/env bash
# Uses the real program with the real Orca screen reader (orca_speech.py): Orca runs headless
# in the program's own D-Bus session with the AT-SPI bus, on an X server with a window manager,
# and the test reads what Orca would say from its debug log.
# Usage: orca_test.sh PATH_TO_ORVALIN [WALK], where WALK is the script that uses the program,
# orca_speech.py (the whole visit) unless given.
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

program=$(realpath "$1")
walk=${2:-orca_speech.py}
here=$(dirname "$(realpath "$0")")

if [ -z "${ORCA_INSIDE_SESSION:-}" ]; then
  for tool in dbus-run-session xvfb-run openbox xdotool xprop orca; do
    command -v "$tool" >/dev/null || { echo "skipped: the Orca test needs $tool" >&2; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "skipped: the Orca test needs at-spi2-core" >&2; exit 77; }
  /usr/bin/python3 -c "import importlib.util, pyatspi; assert importlib.util.find_spec('orca')" 2>/dev/null ||
    { echo "skipped: the Orca test needs orca and python3-pyatspi for /usr/bin/python3" >&2; exit 77; }
  /usr/bin/python3 -c "import locale; locale.setlocale(locale.LC_ALL, '')" 2>/dev/null ||
    { echo "skipped: the locale ${LC_ALL:-${LANG:-}} is not installed" >&2; exit 77; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The buses and Orca keep their sockets and settings in these folders, never the desktop's.
  mkdir -p "$work/runtime" "$work/home"
  status=0
  XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share GSETTINGS_BACKEND=memory ORCA_INSIDE_SESSION=$work \
    dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$walk" || status=$?
  exit "$status"
fi

exec /usr/bin/python3 "$here/$walk" "$program" "$ORCA_INSIDE_SESSION"
