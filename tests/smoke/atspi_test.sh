#!/usr/bin/env bash
# Reads the real program's accessible tree with a real assistive-technology client: its own
# D-Bus session with the AT-SPI bus, an X server, and pyatspi walking the tree (atspi_tree.py).
# Usage: atspi_test.sh PATH_TO_ORVALIN [SCRIPT], SCRIPT being atspi_tree.py unless given.
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

program=$(realpath "$1")
script=${2:-atspi_tree.py}
here=$(dirname "$(realpath "$0")")

if [ -z "${ATSPI_INSIDE_SESSION:-}" ]; then
  for tool in dbus-run-session xvfb-run; do
    command -v "$tool" >/dev/null || { echo "skipped: the AT-SPI test needs $tool" >&2; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "skipped: the AT-SPI test needs at-spi2-core" >&2; exit 77; }
  # Debian's pyatspi is built for the system's own interpreter, not for any other python3 on PATH.
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
    { echo "skipped: the AT-SPI test needs python3-pyatspi for /usr/bin/python3" >&2; exit 77; }
  # The accessibility bus puts its socket in the runtime folder: one of our own keeps runs that
  # overlap, and the desktop's own bus, apart.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  status=0
  XDG_RUNTIME_DIR=$runtime ATSPI_INSIDE_SESSION=1 dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$script" || status=$?
  exit "$status"
fi

# Qt otherwise waits for a desktop setting that says a screen reader is running. The recovery
# copy and the chosen language go to the run's own folders.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_STATE_HOME=$XDG_RUNTIME_DIR/state \
  XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
exec /usr/bin/python3 "$here/$script" "$program"
