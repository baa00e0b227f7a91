#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it: the files it installs, its control
# fields with the computed library dependencies, and the command-line program started from an
# unpacked copy of it.
# Usage: package_test.sh <cpack> <build folder> <package version: upstream-revision> [checked]
# "checked": the build is the sanitizers' (its link keeps their own checks instead of Debian's
# hardening), so the hardening of the binaries is not looked for; everything else is.
set -euo pipefail
cpack=$1
build=$2
version=$3
checked=${4:-}
upstream=${version%-*}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! (cd "$build" && "$cpack" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB failed" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/out/brennmoor_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  echo "FAIL: no $deb; cpack made: $(ls "$work/out")" >&2
  exit 1
fi

# The files, exactly: the two programs with their run bits and their manual pages, the render
# module that tarnwick-size loads for an order form PDF or a chart (private, below the multiarch
# library folder), the desktop entry with its AppStream metadata and icons, copyright and changelog.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort -k2)
expected="-rwxr-xr-x ./usr/bin/Tarnwick
-rwxr-xr-x ./usr/bin/tarnwick-size
-rw-r--r-- ./usr/lib/$multiarch/brennmoor/tarnwick-size-render.so
-rw-r--r-- ./usr/share/applications/com.travek.brennmoor.desktop
-rw-r--r-- ./usr/share/doc/brennmoor/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/brennmoor/copyright"
for side in 128 16 24 256 32 48 64; do
  expected+="
-rw-r--r-- ./usr/share/icons/hicolor/${side}x${side}/apps/brennmoor.png"
done
expected+="
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/brennmoor.svg
-rw-r--r-- ./usr/share/lintian/overrides/brennmoor
-rw-r--r-- ./usr/share/man/man1/Tarnwick.1.gz
-rw-r--r-- ./usr/share/man/man1/tarnwick-size.1.gz
-rw-r--r-- ./usr/share/metainfo/com.travek.brennmoor.metainfo.xml"
[ "$files" = "$expected" ] || fail "files in the package:
$files
expected:
$expected"
dpkg-deb -c "$deb" | grep -q '/setup$' && fail "the installer setup is in the package"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brennmoor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[ -n "$(head -n1 <<<"$description")" ] || fail "no short description"
[ "$(wc -l <<<"$description")" -gt 1 ] || fail "no long description"
depends=$(field Depends)
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
# The libraries, and the fonts the order form is laid out for and the windows are shown in.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-liberation2 \
  fonts-dejavu-core; do
  grep -qxF "$package" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done
[ "$(field Suggests)" = fonts-noto-cjk ] || fail "Suggests: $(field Suggests)"
# The control file's description lines (a blank in front of each) within 80 characters.
long=$(dpkg-deb -f "$deb" Description | awk 'length($0) > 79')
[ -z "$long" ] || fail "description lines over 80 characters: $long"
# No maintainer scripts or triggers: the module is private, so the loader's cache has nothing to
# learn (no ldconfig).
dpkg-deb -e "$deb" "$work/control"
extra=$(cd "$work/control" && ls | grep -vxE 'control|md5sums' || true)
[ -z "$extra" ] || fail "control files besides control and md5sums: $extra"

dpkg -x "$deb" "$work/root"
output=$("$work/root/usr/bin/tarnwick-size" --version 2>&1) || fail "tarnwick-size --version failed: $output"
[ "$output" = "tarnwick-size $upstream" ] || fail "tarnwick-size --version printed: $output"
# The unpacked program finds its module in the package's layout and writes an order form and a
# chart.
"$work/root/usr/bin/tarnwick-size" --series HK --units metric --flow 45 --media A --micron 10 \
  --hot-viscosity 30 --cold-viscosity 300 --order-form "$work/order.pdf" >/dev/null 2>&1 \
  || fail "the unpacked tarnwick-size wrote no order form"
[ -s "$work/order.pdf" ] || fail "the unpacked tarnwick-size left no order form PDF"
"$work/root/usr/bin/tarnwick-size" --series HK --units metric --flow 45 --media A --micron 10 \
  --hot-viscosity 30 --cold-viscosity 300 --chart "$work/chart.png" >/dev/null 2>&1 \
  || fail "the unpacked tarnwick-size wrote no chart"
[ "$(file -b --mime-type "$work/chart.png" 2>/dev/null)" = image/png ] \
  || fail "the unpacked tarnwick-size left no PNG chart"
entry="$work/root/usr/share/applications/com.travek.brennmoor.desktop"
grep -qxF 'Exec=/usr/bin/Tarnwick' "$entry" || fail "the entry does not start /usr/bin/Tarnwick: $(grep ^Exec "$entry")"
if command -v desktop-file-validate >/dev/null; then
  output=$(desktop-file-validate "$entry" 2>&1) && [ -z "$output" ] || fail "desktop entry not valid: $output"
fi
if command -v appstreamcli >/dev/null; then
  output=$(appstreamcli validate --pedantic --no-net \
    "$work/root/usr/share/metainfo/com.travek.brennmoor.metainfo.xml" 2>&1) \
    || fail "AppStream metadata not valid: $output"
  grep -qE '^[EWIP]: ' <<<"$output" && fail "AppStream metadata with remarks: $output"
fi
# The icons at their sizes.
for side in 16 24 32 48 64 128 256; do
  png="$work/root/usr/share/icons/hicolor/${side}x${side}/apps/brennmoor.png"
  [[ "$(file -b "$png")" == "PNG image data, $side x $side, 8-bit/color RGBA"* ]] \
    || fail "icon ${side}x${side}: $(file -b "$png")"
done
# Hardened and stripped as Debian's own packages are: relocations read-only and bound at start,
# no symbol table and no .comment section.
for binary in usr/bin/Tarnwick usr/bin/tarnwick-size "usr/lib/$multiarch/brennmoor/tarnwick-size-render.so"; do
  headers=$(readelf -W -l -d -S "$work/root/$binary")
  if [ "$checked" != checked ]; then
    grep -q GNU_RELRO <<<"$headers" || fail "$binary: no RELRO"
    grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$headers" || fail "$binary: not bound at start (-z now)"
  fi
  grep -qE ' \.(comment|symtab) ' <<<"$headers" && fail "$binary: not stripped of .comment and .symtab"
done
# The manual pages: readable, and saying what the programs say.
for program in Tarnwick tarnwick-size; do
  page=$(zcat "$work/root/usr/share/man/man1/$program.1.gz")
  grep -q '^\.SH NAME' <<<"$page" || fail "$program.1 has no NAME section"
  grep -q 'version' <<<"$page" || fail "$program.1 lacks the options of --help"
done
# lintian, with the pedantic checks too: any error or warning fails.
if command -v lintian >/dev/null; then
  status=0
  output=$(lintian --pedantic --fail-on error,warning "$deb" 2>&1) || status=$?
  output=$(grep -v 'running with root privileges' <<<"$output" || true)
  [ "$status" -eq 0 ] || fail "lintian: $output"
  [ -z "$output" ] || echo "lintian notes: $output"
else
  echo "lintian not installed: the package was not checked with it"
fi

[ "$failures" -eq 0 ] || exit 1
echo "brennmoor_${version}_${arch}.deb: files, control fields, entry, metadata, icons, manual pages, hardening, lintian, tarnwick-size --version, an order form and a chart as expected"
