#!/bin/bash
# The window and program tests against a user's own settings folder that holds a recent-files list
# of a file that exists and one that is gone: they pass, and nothing in the user's folder changes
# (the tests keep their settings in a private folder of their own).
# Arguments: the test programs to run.
set -euo pipefail

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
home="$root/home"
mkdir -p "$home/.config/Travek" "$home/files"
printf '{}\n' > "$home/files/kept.brennmoor"
cat > "$home/.config/Travek/Brennmoor.ini" <<INI
[Recent%20Files]
Files=$home/files/kept.brennmoor, $home/files/gone/vanished.brennmoor
INI
before=$(cd "$home" && find . -printf '%p %s %T@\n' | sort; cd "$home" && find . -type f -exec sha256sum {} + | sort)

for program in "$@"; do
  if ! env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
       "$program" --gtest_brief=1 > "$root/out.txt" 2>&1; then
    echo "$program failed with the user's settings folder in place:"
    tail -n 40 "$root/out.txt"
    exit 1
  fi
done

after=$(cd "$home" && find . -printf '%p %s %T@\n' | sort; cd "$home" && find . -type f -exec sha256sum {} + | sort)
if [ "$before" != "$after" ]; then
  echo "the tests changed the user's folder:"
  diff <(echo "$before") <(echo "$after") || true
  exit 1
fi
echo "passed; the user's folder is as it was"
