#!/usr/bin/env bash
# Runs Tarnwick under the Orca screen reader in a private desktop (Xvfb, openbox and the
# accessibility bus, through tools/desktop_session.sh), works it with the keyboard and checks what
# Orca says against tools/screen_reader_expected.txt: the order form page read by Say All, the
# focus moves, a spin field's new value. Orca's speech is read from its debug log (no sound is
# needed); nothing of the user's own desktop, settings or files is used.
#
# Usage: tools/screen_reader_check.sh [--install] [BUILD_DIR]
#   --install  installs the Debian packages it needs first (apt-get, through sudo when not root):
#              orca speech-dispatcher xdotool openbox xvfb x11-utils dbus at-spi2-core
#   BUILD_DIR  the build with Tarnwick and tarnwick-size (default: build/ of the tree)
#   SCREEN_READER_KEEP=FOLDER  keeps Orca's log and what it said (spoken.txt) in FOLDER
#
# Exit status: 0 when every expected line was heard in order; 1 when not (the lines heard and the
# first line missing are printed); 77 when a tool is missing.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
readonly packages=(orca speech-dispatcher xdotool openbox xvfb x11-utils dbus at-spi2-core)

if [ "${1:-}" = --inside ]; then
  shift
  build=$1 work=$2
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
  export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  log="$work/orca.log"
  orca_pid=
  tarnwick_pid=
  trap '[ -n "$tarnwick_pid" ] && kill "$tarnwick_pid" 2>/dev/null; [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null' EXIT
  # Orca writes its log in blocks, complete only once it has ended: the route goes by windows
  # appearing and by pauses long enough for Orca to speak (it speaks at once, with no sound).
  pause() { sleep "${SCREEN_READER_PAUSE:-1.5}"; }
  key() { xdotool key --clearmodifiers "$@" && pause; }
  window() { timeout 60 xdotool search --sync --name "$1" >/dev/null || { echo "no window \"$1\"" >&2; exit 1; }; pause; }

  # Orca runs once for each user of the machine: another one (the user's own screen reader, or
  # another run of this check) is left alone.
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIPPED: another Orca runs for this user (it is left alone)"
    exit 77
  fi
  env -u LANG -u LC_ALL -u LANGUAGE orca --debug-file "$log" >"$work/orca.out" 2>&1 &
  orca_pid=$!
  # Orca has started once it has registered for keyboard events on the accessibility bus (its
  # log shows that early, before its first block is complete); a little more for what follows.
  for _ in $(seq 600); do grep -q -e 'Startup complete' -e 'registering keystroke listener' "$log" 2>/dev/null && break; sleep 0.1; done
  sleep "${SCREEN_READER_START:-5}"

  # The program runs from a copy in the work folder, so that its order details file (beside it)
  # is written here. The saved application holds its order details, which the dialog shows.
  cp "$build/Tarnwick" "$work/Tarnwick"
  "$build/tarnwick-size" --series HK --units metric --flow 45 --media A --micron 10 --hot-viscosity 30 \
    --cold-viscosity 300 --company "Fenmoor Hydraulics" --application "Press line 4" --order-ref PO-4711 \
    --save "$work/pump.brennmoor" >/dev/null || exit 1
  LANG=en_GB.UTF-8 LC_ALL= "$work/Tarnwick" "$work/pump.brennmoor" >"$work/tarnwick.out" 2>&1 &
  tarnwick_pid=$!
  window "High Pressure Filters"
  pause
  key shift+Tab             # "Create Order Form ..."
  key Return                # the order details
  window "Create Order Form"
  key Return                # OK: the order form window
  window "^Order Form$"
  key Tab                   # the page
  key KP_Add                # Say All
  sleep 10
  key Escape                # back in the selection window, on the order button
  pause
  key Tab                   # "Viscosity"
  key Tab                   # the hot viscosity
  key Up
  # On a busy machine Orca speaks behind the keys: time to catch up before it is ended.
  sleep "${SCREEN_READER_SETTLE:-5}"
  kill "$tarnwick_pid"
  tarnwick_pid=
  # Orca completes its log as it ends.
  kill "$orca_pid"
  for _ in $(seq 600); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
  orca_pid=
  exit 0
fi

install=false
if [ "${1:-}" = --install ]; then
  install=true
  shift
fi
build=$(cd "${1:-$here/../build}" 2>/dev/null && pwd) || { echo "no build folder ${1:-$here/../build}" >&2; exit 1; }
[ -x "$build/Tarnwick" ] && [ -x "$build/tarnwick-size" ] || { echo "no Tarnwick and tarnwick-size in $build" >&2; exit 1; }

if $install; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${packages[@]}" || exit 1
fi
for tool in orca xdotool flock pgrep; do
  command -v "$tool" >/dev/null ||
    { echo "SKIPPED: $tool is not installed (tools/screen_reader_check.sh --install: ${packages[*]})"; exit 77; }
done

# One run at a time on the machine: Orca refuses to start beside another Orca of the same user.
exec 9>"${TMPDIR:-/tmp}/brennmoor-screen-reader-check.lock"
flock -w 900 9 || { echo "SKIPPED: another screen-reader check has run for 15 minutes"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/desktop_session.sh" --window-manager --accessibility -- "$0" --inside "$build" "$work"
status=$?
[ "$status" -eq 77 ] && exit 77

# What Orca said, one spoken line each: the text of each SPEECH OUTPUT record of its log.
python3 - "$work/orca.log" >"$work/spoken.txt" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for record in re.split(r"(?m)^\d\d:\d\d:\d\d\.\d+ - ", text):
    if not record.startswith("SPEECH OUTPUT: '"):
        continue
    body = re.sub(r"'?\s*\{[^{}]*\}\s*$", "", record[len("SPEECH OUTPUT: '"):].rstrip())
    for line in body.splitlines():
        line = line.strip().strip("'").strip()
        if line:
            print(line)
PY
if [ -n "${SCREEN_READER_KEEP:-}" ]; then
  mkdir -p "$SCREEN_READER_KEEP" && cp "$work/orca.log" "$work/spoken.txt" "$SCREEN_READER_KEEP/"
fi

# Every expected line, in order, as part of a spoken line.
missing=$(python3 - "$here/screen_reader_expected.txt" "$work/spoken.txt" <<'PY'
import sys
expected = [l.rstrip("\n") for l in open(sys.argv[1], encoding="utf-8") if l.strip() and not l.startswith("#")]
spoken = [l.rstrip("\n") for l in open(sys.argv[2], encoding="utf-8")]
at = 0
for want in expected:
    while at < len(spoken) and want not in spoken[at]:
        at += 1
    if at == len(spoken):
        print(want)
        break
    at += 1
PY
)
if [ "$status" -ne 0 ] || [ -n "$missing" ]; then
  echo "Orca said:" >&2
  sed 's/^/  /' "$work/spoken.txt" >&2
  [ -n "$missing" ] && echo "FAILED: not heard (in order): $missing" >&2
  exit 1
fi
echo "screen reader: $(grep -c -v -e '^#' -e '^$' "$here/screen_reader_expected.txt") expected lines heard in order ($(wc -l <"$work/spoken.txt") spoken)"
