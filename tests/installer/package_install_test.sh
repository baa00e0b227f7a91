#!/usr/bin/env bash
# Installs the Debian package build_package.sh made on this machine, as a user would, and checks
# what a desktop then does with a saved application: the triggers of shared-mime-info and
# desktop-file-utils have registered the file type and its program, `xdg-mime` (asking GLib, as on
# a GNOME or Xfce desktop) names the type of a *.brennmoor file and the desktop entry as the program
# that opens it, and `gio open` starts the installed program with the file. The package is removed
# again at the end, whatever happened.
#
# Needs root, apt-get and the desktop tools (xdg-utils, shared-mime-info, desktop-file-utils,
# libglib2.0-bin); without them it is skipped (status 77), as it is where brennmoor is installed
# already: that installation is neither replaced nor removed. The program runs on Qt's offscreen
# platform, so no display is needed.
# Usage: package_install_test.sh <folder build_package.sh made> <package version: upstream-revision>
set -euo pipefail
packages=$1
version=$2

skip() {
  echo "SKIPPED: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "not root: the package cannot be installed"
for tool in apt-get dpkg-query xdg-mime gio update-mime-database update-desktop-database flock; do
  command -v "$tool" >/dev/null || skip "$tool not installed"
done

work=$(mktemp -d)
# apt reads the package as its own unprivileged user.
chmod 755 "$work"
installed=false
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  if $installed; then
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq -o DPkg::Lock::Timeout=300 brennmoor \
      >"$work/remove.log" 2>&1 || { echo "FAIL: the package was not removed:" >&2; cat "$work/remove.log" >&2; }
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# One at a time on this machine: other build folders run this test too.
exec 9>"${TMPDIR:-/tmp}/brennmoor-package-install-test.lock"
flock -w 600 9 || { echo "FAIL: another package install test holds the lock" >&2; exit 1; }
if dpkg-query -W -f='${Status}' brennmoor 2>/dev/null | grep -q ' installed$'; then
  skip "brennmoor is installed on this machine already: left alone"
fi

mkdir "$work/out"
deb="$work/out/brennmoor_${version}_$(dpkg --print-architecture).deb"
cp "$packages/${deb##*/}" "$deb" || { echo "FAIL: no package in $packages" >&2; exit 1; }
chmod -R a+rX "$work/out"
installed=true
if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "$deb" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: apt-get install $deb failed" >&2
  exit 1
fi

# The triggers ran: the database and the list of programs by file type know the new type.
[ -f /usr/share/mime/application/x-brennmoor.xml ] \
  || fail "the MIME database was not rebuilt with the file type (shared-mime-info's trigger)"
grep -qx 'application/x-brennmoor=com.travek.brennmoor.desktop;' /usr/share/applications/mimeinfo.cache \
  || fail "mimeinfo.cache does not name the entry for the file type (desktop-file-utils' trigger): \
$(grep brennmoor /usr/share/applications/mimeinfo.cache || echo nothing)"

# A user with no choices of their own (an empty home), on a desktop that asks GLib.
home="$work/home"
mkdir -p "$home"
session=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME="$home"
         XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
         XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg XDG_CURRENT_DESKTOP=GNOME
         LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen)
file="$work/pump station 3.brennmoor"
printf '{\n  "format": "brennmoor-application",\n  "version": 1\n}\n' >"$file"
type=$("${session[@]}" xdg-mime query filetype "$file" 2>&1) || true
[ "$type" = application/x-brennmoor ] || fail "xdg-mime query filetype: $type"
program=$("${session[@]}" xdg-mime query default application/x-brennmoor 2>&1) || true
[ "$program" = com.travek.brennmoor.desktop ] || fail "xdg-mime query default application/x-brennmoor: $program"

# gio open starts the installed program with the file (a double click in a file manager does the
# same). The program is found by its own process entry: gio does not wait for it.
"${session[@]}" gio open "$file" >"$work/open.log" 2>&1 || fail "gio open: $(cat "$work/open.log")"
expected_cmdline=$(printf '/usr/bin/Tarnwick\n%s' "$file")
for _ in $(seq 100); do
  for entry in /proc/[0-9]*; do
    [ "$(readlink "$entry/exe" 2>/dev/null)" = /usr/bin/Tarnwick ] || continue
    [ "$(tr '\0' '\n' <"$entry/cmdline" 2>/dev/null)" = "$expected_cmdline" ] || continue
    program_pid=${entry#/proc/}
    break 2
  done
  sleep 0.1
done
if [ -z "$program_pid" ]; then
  fail "gio open started no /usr/bin/Tarnwick with the file"
else
  # Still running a moment later: it took the file without ending.
  sleep 1
  kill -0 "$program_pid" 2>/dev/null || fail "the program started by gio open ended at once"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed brennmoor_$version: xdg-mime names application/x-brennmoor and com.travek.brennmoor.desktop, gio open started /usr/bin/Tarnwick with the file; removed again"
