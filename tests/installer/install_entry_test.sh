#!/usr/bin/env bash
# `cmake --install` into prefixes with awkward names: the desktop entry it writes is valid and its
# Exec, read after the format's rules (desktop_exec.py), starts exactly the installed program, with
# the file it is given as the one argument, or none. Where GLib's gio is present, the entry is also
# launched with a file whose name needs quoting, a stand-in in the program's place recording the
# arguments it got. (No backslash: CMake's own install rules take it for a folder separator.)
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
  for file in "" "$work/a b.brennmoor"; do
    argv=$("$python" "$reader" "$entry" ${file:+"$file"}) \
      || { fail "'$name': Exec not readable: $(grep ^Exec "$entry")"; continue; }
    "$python" -c '
import json, sys
argv = json.loads(sys.argv[1])["argv"]
program, files = sys.argv[2], sys.argv[3:4] if sys.argv[3] else []
expected = (["sh", "-c", "exec \"$0\" \"$@\"", program] if "%" in program else [program]) + files
sys.exit(0 if argv == expected else "Exec starts %r, expected %r" % (argv, expected))
' "$argv" "$prefix/bin/Tarnwick" "$file" || fail "'$name' with file '$file': $(grep ^Exec "$entry")"
  done
  [ -x "$prefix/bin/Tarnwick" ] || fail "'$name': no program at $prefix/bin/Tarnwick"

  if command -v gio >/dev/null; then
    # The stand-in writes its arguments, one a line, and then a line "end".
    marker="$work/launched"
    rm -f "$marker"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" end >"%s"\n' "$marker" >"$prefix/bin/Tarnwick"
    file="$work/it's a \"plan\" \$1 100%.brennmoor"
    : >"$file"
    output=$(gio launch "$entry" "$file" 2>&1) || fail "'$name': gio launch: $output"
    for _ in $(seq 100); do
      [ "$(tail -n1 "$marker" 2>/dev/null)" = end ] && break
      sleep 0.1
    done
    [ "$(cat "$marker" 2>/dev/null)" = "$file
end" ] || fail "'$name': gio launch gave the program: $(cat "$marker" 2>/dev/null || echo nothing)"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "cmake --install: the desktop entry starts the installed program by its full path, with the file it is given, in every prefix"
