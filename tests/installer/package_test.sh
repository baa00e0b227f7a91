#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it: the files it installs, its control
# fields with the computed library dependencies, and the command-line program started from an
# unpacked copy of it.
# Usage: package_test.sh <cpack> <build folder> <version>
set -euo pipefail
cpack=$1
build=$2
version=$3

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

# The files, exactly: the two programs with their run bits, the render module that tarnwick-size
# loads for an order form PDF or a chart, the desktop entry and the icon.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort -k2)
expected="-rwxr-xr-x ./usr/bin/Tarnwick
-rwxr-xr-x ./usr/bin/tarnwick-size
-rw-r--r-- ./usr/lib/brennmoor/tarnwick-size-render.so
-rw-r--r-- ./usr/share/applications/brennmoor.desktop
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/brennmoor.svg"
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
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
  grep -qxF "$library" <<<"$depends_names" || fail "Depends lacks $library: $depends"
done

dpkg -x "$deb" "$work/root"
output=$("$work/root/usr/bin/tarnwick-size" --version 2>&1) || fail "tarnwick-size --version failed: $output"
[ "$output" = "tarnwick-size $version" ] || fail "tarnwick-size --version printed: $output"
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
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/brennmoor.desktop" || fail "desktop entry not valid"
fi

[ "$failures" -eq 0 ] || exit 1
echo "brennmoor_${version}_${arch}.deb: files, control fields, tarnwick-size --version, an order form and a chart as expected"
