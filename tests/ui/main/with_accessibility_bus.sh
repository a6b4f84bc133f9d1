#!/usr/bin/env bash
# Runs a test program where Qt's accessibility is on, as under a screen reader: its own D-Bus
# session with the AT-SPI bus and an X server.
# Usage: with_accessibility_bus.sh PROGRAM [ARGUMENTS]
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

if [ -z "${ACCESSIBILITY_BUS_INSIDE:-}" ]; then
  for tool in dbus-run-session xvfb-run; do
    command -v "$tool" >/dev/null || { echo "skipped: needs $tool" >&2; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: needs at-spi2-core" >&2; exit 77; }
  # The accessibility bus puts its socket in the runtime folder; one of our own keeps runs apart.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  status=0
  XDG_RUNTIME_DIR=$runtime ACCESSIBILITY_BUS_INSIDE=1 dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@" || status=$?
  exit "$status"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
# Qt otherwise waits for a desktop setting that says a screen reader is running.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
