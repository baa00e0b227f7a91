#!/usr/bin/env bash
# Runs a window test on a private X server (Xvfb) with a window manager (openbox), as the program
# meets a desktop: the window manager places, frames and resizes the windows as they open.
#
# Usage: with_window_manager.sh <test program> [its arguments...]
#   WM_TEST_SCREEN   the X server's screen, WIDTHxHEIGHTxDEPTH (default 1280x1024x24)
#
# Exit status: the program's; 77 (skipped) where Xvfb or openbox is not installed.
set -uo pipefail

readonly skip_code=77
[ $# -ge 1 ] || { echo "usage: $0 <test program> [arguments...]" >&2; exit 2; }
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (Debian packages xvfb, openbox)"; exit $skip_code; }
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given file descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${WM_TEST_SCREEN:-1280x1024x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "FAILED: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# openbox with its default settings, in a home of its own.
HOME="$work" XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# A window manager owns the screen's WM_S0 selection once it runs; wait for it.
for _ in $(seq 100); do
  if HOME="$work" python3 - <<'PY' 2>/dev/null; then break; fi
import ctypes, ctypes.util, sys
x = ctypes.CDLL(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, b"WM_S0", 0)) else 1)
PY
  sleep 0.05
done

QT_QPA_PLATFORM=xcb "$@"
