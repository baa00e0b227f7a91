#!/usr/bin/env bash
# `cmake --install` into prefixes with awkward names: the desktop entry it writes is valid and its
# Exec, read after the format's rules (desktop_exec.py), starts exactly the installed program.
# (No backslash: CMake's own install rules take it for a folder separator.)
# Usage: install_entry_test.sh <cmake> <build folder> <python3> <desktop_exec.py>
set -euo pipefail
cmake=$1
build=$2
python=$3
reader=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for name in plain "my apps" 'q"uote '"'"'s $HOME `id`' ';&|<>~*?#()' '100% a=b%c' '%%f'; do
  prefix="$work/$name"
  if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    fail "cmake --install --prefix '$prefix': $(cat "$work/install.log")"
    continue
  fi
  entry="$prefix/share/applications/com.travek.brennmoor.desktop"
  if command -v desktop-file-validate >/dev/null; then
    output=$(desktop-file-validate "$entry" 2>&1) && [ -z "$output" ] || fail "'$name': entry not valid: $output"
  fi
  argv=$("$python" "$reader" "$entry") || { fail "'$name': Exec not readable: $(grep ^Exec "$entry")"; continue; }
  "$python" -c '
import json, sys
argv = json.loads(sys.argv[1])["argv"]
program = sys.argv[2]
expected = ["sh", "-c", "exec \"$0\"", program] if "%" in program else [program]
sys.exit(0 if argv == expected else "Exec starts %r, expected %r" % (argv, expected))
' "$argv" "$prefix/bin/Tarnwick" || fail "'$name': $(grep ^Exec "$entry")"
  [ -x "$prefix/bin/Tarnwick" ] || fail "'$name': no program at $prefix/bin/Tarnwick"
done

[ "$failures" -eq 0 ] || exit 1
echo "cmake --install: the desktop entry starts the installed program by its full path in every prefix"
