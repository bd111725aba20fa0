#!/usr/bin/env bash
# Runs the accessibility walk (atspi_walk.py) against the application on a virtual X server with a
# session bus of its own and the desktop accessibility bus, in a fresh home folder.
#   run_atspi_walk.sh APP CLIENT CATALOGUE
# Exit status: 0 passed, 1 failed, 77 skipped (a display, the session bus or the accessibility bus
# cannot start here, or a tool for them is missing).
set -uo pipefail

app="$1" client="$2" catalogue="$3"
python=/usr/bin/python3
skip=77

skip() {
  echo "SKIP: $*"
  exit "$skip"
}

[[ -x "$app" ]] || { echo "FAIL: no application binary at $app"; exit 1; }
for tool in Xvfb dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (packages xvfb, dbus)"
done
[[ -x "$python" ]] || skip "no system Python at $python"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -s "$work/display" ]] || skip "the virtual X server did not start: $(tail -n 1 "$work/xvfb.log")"

mkdir -p "$work/home" "$work/data" "$work/config" "$work/cache" "$work/runtime"
chmod 0700 "$work/runtime"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
# The application on the X server, its accessibility bridge on whether or not a reader runs.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# Inside a session bus of its own: the accessibility bus must answer before the walk starts.
# shellcheck disable=SC2016
timeout 100 dbus-run-session -- bash -c '
  if ! timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>"$0/bus.log"; then
    echo "SKIP: the accessibility bus (at-spi2-core) did not start: $(tail -n 1 "$0/bus.log")"
    exit 77
  fi
  exec "$1" "$2" --app "$3" --catalogue "$4" --log "$0/app.log" ${QUILLARY_ATSPI_DUMP:+--dump "$QUILLARY_ATSPI_DUMP"}
' "$work" "$python" "$client" "$app" "$catalogue" \
  >"$work/session.out" 2>"$work/session.log"
status=$?
# The registry daemon announces itself on the same output: keep the walk's own lines.
grep -v "^SpiRegistry daemon" "$work/session.out"
if ((status == 124)); then
  echo "FAIL: the walk did not end within 100 s"
fi
if ((status != 0 && status != skip)); then
  [[ -s "$work/app.log" ]] && { echo "-- application output (last lines):"; tail -n 20 "$work/app.log"; }
  grep -v "Failed to set fd limit" "$work/session.log" | tail -n 10
fi
exit "$status"
