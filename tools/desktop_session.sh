#!/usr/bin/env bash
# Runs a command in a private desktop session: its own X server (Xvfb), and on request a window
# manager (openbox) and the accessibility bus that screen readers listen on (a private D-Bus
# session with at-spi-bus-launcher), as the program meets a desktop. Nothing of the user's own
# session is used or touched; everything started here is stopped again.
#
# Usage: tools/desktop_session.sh [--window-manager] [--accessibility] [--] command [arguments...]
#   --window-manager  runs openbox, which places, frames and resizes the windows as they open
#   --accessibility   runs a private session bus with the accessibility bus, and tells Qt to
#                     serve it (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
#   DESKTOP_SCREEN    the X server's screen, WIDTHxHEIGHTxDEPTH (default 1280x1024x24)
#
# The command runs with DISPLAY, QT_QPA_PLATFORM=xcb and, with --accessibility,
# DBUS_SESSION_BUS_ADDRESS set. Exit status: the command's; 77 (skipped) where a tool the session
# needs is not installed, with the reason on standard output.
set -uo pipefail

readonly skip_code=77
window_manager=false
accessibility=false
while [ $# -gt 0 ]; do
  case "$1" in
    --window-manager) window_manager=true ;;
    --accessibility) accessibility=true ;;
    --) shift; break ;;
    *) break ;;
  esac
  shift
done
[ $# -ge 1 ] || { echo "usage: $0 [--window-manager] [--accessibility] [--] command [arguments...]" >&2; exit 2; }

skip() {
  echo "SKIPPED: $*"
  exit "$skip_code"
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
if $window_manager; then
  command -v openbox >/dev/null || skip "openbox is not installed (Debian package openbox)"
  command -v xprop >/dev/null || skip "xprop is not installed (Debian package x11-utils)"
fi
readonly bus_launcher=/usr/libexec/at-spi-bus-launcher
if $accessibility; then
  command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed (Debian package dbus)"
  [ -x "$bus_launcher" ] || skip "$bus_launcher is not installed (Debian package at-spi2-core)"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {  # wait_for TRIES COMMAND...: true once COMMAND succeeds, polling every 50 ms (a busy
  # machine, a test run in parallel with many others, may take seconds to start a server)
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

# Xvfb picks a free display itself and writes its number to the given file descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${DESKTOP_SCREEN:-1280x1024x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for 600 test -s "$work/display" || { echo "FAILED: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

if $window_manager; then
  # openbox with its default settings, in a home of its own; it owns the screen's WM_S0
  # selection once it manages the screen.
  HOME="$work" XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  wait_for 600 wm_running || { echo "FAILED: openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 1; }
fi

if $accessibility; then
  dbus-daemon --session --nofork --nopidfile --print-address=4 --address="unix:path=$work/bus" \
    4>"$work/bus-address" >"$work/dbus.log" 2>&1 &
  pids+=($!)
  wait_for 600 test -s "$work/bus-address" || { echo "FAILED: dbus-daemon did not start" >&2; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  "$bus_launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
  pids+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi

"$@"
