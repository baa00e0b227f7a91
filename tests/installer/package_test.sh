#!/usr/bin/env bash
# Checks the Debian packages made from the source tree by build_package.sh: the files the binary
# package installs, its control fields with the computed library dependencies, the manual pages and
# the documents, the command-line program started from an unpacked copy of it, and lintian on the
# whole upload (source and binaries), pedantic and informational tags included.
# Usage: package_test.sh <folder build_package.sh made> <package version: upstream-revision> <source tree>
set -euo pipefail
packages=$1
version=$2
source_tree=$3
upstream=${version%-*}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

arch=$(dpkg --print-architecture)
deb="$packages/brennmoor_${version}_${arch}.deb"
changes="$packages/brennmoor_${version}_${arch}.changes"
dsc="$packages/brennmoor_${version}.dsc"
for file in "$deb" "$changes" "$dsc"; do
  [ -f "$file" ] || { echo "FAIL: no $file; made: $(ls "$packages")" >&2; exit 1; }
done

# The files, exactly: the two programs with their run bits and their manual pages, the render
# module that tarnwick-size loads for an order form PDF or a chart (private, below the multiarch
# library folder), the desktop entry with its AppStream metadata and icons, the file type of saved
# applications with its icons, the README and user guide, copyright and changelog. (No cache of the MIME database or of the
# icons: the triggers of shared-mime-info and the icon theme make those on the user's machine.)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort -k2)
expected="-rwxr-xr-x ./usr/bin/Tarnwick
-rwxr-xr-x ./usr/bin/tarnwick-size
-rw-r--r-- ./usr/lib/$multiarch/brennmoor/tarnwick-size-render.so
-rw-r--r-- ./usr/share/applications/com.travek.brennmoor.desktop
-rw-r--r-- ./usr/share/doc/brennmoor/README.md.gz
-rw-r--r-- ./usr/share/doc/brennmoor/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/brennmoor/copyright
-rw-r--r-- ./usr/share/doc/brennmoor/user_guide.md.gz"
for side in 128 16 24 256 32 48 64; do
  expected+="
-rw-r--r-- ./usr/share/icons/hicolor/${side}x${side}/apps/brennmoor.png
-rw-r--r-- ./usr/share/icons/hicolor/${side}x${side}/mimetypes/application-x-brennmoor.png"
done
expected+="
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/brennmoor.svg
-rw-r--r-- ./usr/share/icons/hicolor/scalable/mimetypes/application-x-brennmoor.svg
-rw-r--r-- ./usr/share/lintian/overrides/brennmoor
-rw-r--r-- ./usr/share/man/man1/Tarnwick.1.gz
-rw-r--r-- ./usr/share/man/man1/tarnwick-size.1.gz
-rw-r--r-- ./usr/share/metainfo/com.travek.brennmoor.metainfo.xml
-rw-r--r-- ./usr/share/mime/packages/com.travek.brennmoor.xml"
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
# The libraries, the fonts the order form is laid out for and the windows are shown in, and Qt's
# translations (the standard buttons and dialogs in German).
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-liberation2 \
  fonts-dejavu-core qt6-translations-l10n; do
  grep -qxF "$package" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done
[ "$(field Suggests)" = fonts-noto-cjk ] || fail "Suggests: $(field Suggests)"
# The control file's description lines (a blank in front of each) within 80 characters.
long=$(dpkg-deb -f "$deb" Description | awk 'length($0) > 79')
[ -z "$long" ] || fail "description lines over 80 characters: $long"
# No maintainer scripts or triggers: the module is private, so the loader's cache has nothing to
# learn (no ldconfig), and the MIME database, the menu's list of file types and the icon cache are
# rebuilt by the triggers shared-mime-info, desktop-file-utils and hicolor-icon-theme hold on their
# folders. No Depends on shared-mime-info either: a desktop that reads the database brings it.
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
grep -qxF 'Exec=/usr/bin/Tarnwick %f' "$entry" \
  || fail "the entry does not start /usr/bin/Tarnwick with the file: $(grep ^Exec "$entry")"
grep -qxF 'MimeType=application/x-brennmoor;' "$entry" \
  || fail "the entry does not open the application files: $(grep ^MimeType "$entry" || echo no MimeType)"
[ "$(field Depends | grep -c shared-mime-info)" -eq 0 ] || fail "Depends names shared-mime-info"
if command -v desktop-file-validate >/dev/null; then
  output=$(desktop-file-validate "$entry" 2>&1) && [ -z "$output" ] || fail "desktop entry not valid: $output"
fi
if command -v appstreamcli >/dev/null; then
  output=$(appstreamcli validate --pedantic --no-net \
    "$work/root/usr/share/metainfo/com.travek.brennmoor.metainfo.xml" 2>&1) \
    || fail "AppStream metadata not valid: $output"
  grep -qE '^[EWIP]: ' <<<"$output" && fail "AppStream metadata with remarks: $output"
fi
grep -qF '<mediatype>application/x-brennmoor</mediatype>' \
  "$work/root/usr/share/metainfo/com.travek.brennmoor.metainfo.xml" \
  || fail "the AppStream metadata does not name the file type"
# The file type: a database made from the package's file alone (as the trigger makes one from every
# package's) gives its comment, makes it a kind of JSON and names it for a *.brennmoor file.
if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
  mime="$work/mime"
  mkdir -p "$mime/packages" "$work/home"
  cp "$work/root/usr/share/mime/packages/com.travek.brennmoor.xml" "$mime/packages/"
  export XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$work:/usr/share"
  output=$(update-mime-database "$mime" 2>&1) && [ -z "$output" ] || fail "update-mime-database: $output"
  grep -qF '<comment>Brennmoor application</comment>' "$mime/application/x-brennmoor.xml" \
    || fail "the file type's comment: $(cat "$mime/application/x-brennmoor.xml")"
  printf '{"format": "x"}\n' >"$work/sized.brennmoor"
  info=$(gio info -a standard::content-type,standard::icon "$work/sized.brennmoor")
  type=$(sed -n 's/^ *standard::content-type: //p' <<<"$info")
  [ "$type" = application/x-brennmoor ] || fail "a *.brennmoor file is taken for: $type"
  icon=$(sed -n 's/^ *standard::icon: //p' <<<"$info")
  [[ "$icon" == application-x-brennmoor,* ]] || fail "a *.brennmoor file is shown with the icons: $icon"
  unset XDG_DATA_HOME XDG_DATA_DIRS
  grep -qx 'application/x-brennmoor application/json' "$mime/subclasses" \
    || fail "the file type is not a kind of JSON: $(cat "$mime/subclasses")"
else
  echo "update-mime-database or gio missing: the file type was not read back"
fi
# The file type's icons at their sizes, drawn (not empty), and its SVG with the program's mark.
for side in 16 24 32 48 64 128 256; do
  png="$work/root/usr/share/icons/hicolor/${side}x${side}/mimetypes/application-x-brennmoor.png"
  [[ "$(file -b "$png")" == "PNG image data, $side x $side, 8-bit/color RGBA"* ]] \
    || fail "file type icon ${side}x${side}: $(file -b "$png")"
  cmp -s "$png" "$work/root/usr/share/icons/hicolor/${side}x${side}/apps/brennmoor.png" \
    && fail "file type icon ${side}x${side} is the program icon"
done
svg="$work/root/usr/share/icons/hicolor/scalable/mimetypes/application-x-brennmoor.svg"
grep -q '<polyline' "$svg" && ! grep -q '@' "$svg" || fail "file type icon SVG without the mark: $(cat "$svg")"
# The icons at their sizes.
for side in 16 24 32 48 64 128 256; do
  png="$work/root/usr/share/icons/hicolor/${side}x${side}/apps/brennmoor.png"
  [[ "$(file -b "$png")" == "PNG image data, $side x $side, 8-bit/color RGBA"* ]] \
    || fail "icon ${side}x${side}: $(file -b "$png")"
done
# Hardened and stripped as Debian's own packages are: every file compiled with the checked string
# and memory functions (_FORTIFY_SOURCE, optimised, as lintian cannot tell from the binaries where
# no length is known) and a stack protector; relocations read-only and bound at start; no symbol
# table and no .comment section.
compiles=$(grep -E '(^|/)c\+\+ .* -c ' "$packages/build.log" || true)
[ -n "$compiles" ] || fail "no compiler command in the build log"
unhardened=$(grep -v -- ' -O2 ' <<<"$compiles" || grep -v -- ' -D_FORTIFY_SOURCE=2 ' <<<"$compiles" ||
  grep -v -- ' -fstack-protector-strong ' <<<"$compiles" || true)
[ -z "$unhardened" ] || fail "compiled without -O2 -D_FORTIFY_SOURCE=2 -fstack-protector-strong: $(head -n 3 <<<"$unhardened")"
for binary in usr/bin/Tarnwick usr/bin/tarnwick-size "usr/lib/$multiarch/brennmoor/tarnwick-size-render.so"; do
  headers=$(readelf -W -l -d -S "$work/root/$binary")
  grep -q GNU_RELRO <<<"$headers" || fail "$binary: no RELRO"
  grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$headers" || fail "$binary: not bound at start (-z now)"
  grep -qE ' \.(comment|symtab) ' <<<"$headers" && fail "$binary: not stripped of .comment and .symtab"
done
# The manual pages: every section a reader looks for, both forms of tarnwick-size in the
# synopsis, the release date of the changelog's newest entry, no complaint of man, and every option
# of --help under OPTIONS (and no other).
zcat "$work/root/usr/share/doc/brennmoor/changelog.Debian.gz" >"$work/changelog"
release=$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)
for program in Tarnwick tarnwick-size; do
  page="$work/root/usr/share/man/man1/$program.1.gz"
  source=$(zcat "$page")
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES "SEE ALSO"; do
    grep -qE "^\.SH \"?$section\"?$" <<<"$source" || fail "$program.1 has no $section section"
  done
  th=$(grep -m1 '^\.TH ' <<<"$source")
  [[ "$th" == *" \"$release\" \"Brennmoor $upstream\""* ]] || fail "$program.1: $th, not the release $release of $upstream"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$program.1: man --warnings: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
  documented=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$text" | grep -oE '^       --[a-z-]+' | tr -d ' ' | sort -u)
  offered=$("$work/root/usr/bin/$program" --help | sed -n '/^Options:$/,/^[^ ]/p' | grep -oE '^  --[a-z-]+' |
    tr -d ' ' | sort -u)
  [ -n "$offered" ] || fail "$program --help lists no options"
  [ "$documented" = "$offered" ] || fail "$program.1 OPTIONS and --help differ:
$(diff <(echo "$documented") <(echo "$offered"))"
done
synopsis=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$work/root/usr/share/man/man1/tarnwick-size.1.gz" 2>/dev/null |
  sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p')
grep -q 'tarnwick-size --series HK|LK' <<<"$synopsis" && grep -q 'tarnwick-size --batch FILE|-' <<<"$synopsis" \
  || fail "tarnwick-size.1 synopsis without both forms: $synopsis"
# The documents a user reads: the README and the user guide, as in the source tree.
for document in README.md:README.md docs/user_guide.md:user_guide.md; do
  zcat "$work/root/usr/share/doc/brennmoor/${document#*:}.gz" | cmp -s - "$source_tree/${document%%:*}" \
    || fail "/usr/share/doc/brennmoor/${document#*:}.gz is not ${document%%:*}"
done
# The build needs no package that tools/setup.sh (which CI and the developers run) does not install.
setup_list=$(sed -n '/^packages=(/,/^)/p' "$source_tree/tools/setup.sh" | tr ' ()' '\n\n\n' | grep -E '^[a-z0-9]' | sort -u)
build_depends=$(sed -n 's/^Build-Depends: //p' "$dsc" | tr ',' '\n' | awk 'NF { print $1 }' | sed 's/^debhelper-compat$/debhelper/' | sort -u)
missing=$(comm -23 <(echo "$build_depends") <(echo "$setup_list"))
[ -z "$missing" ] || fail "Build-Depends not installed by tools/setup.sh: $missing"
# lintian on the upload, pedantic and informational tags too: any tag fails. Every override says
# why in the comment above it (one comment may serve the lines below it up to a blank line).
if command -v lintian >/dev/null; then
  status=0
  output=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$changes" 2>&1) || status=$?
  output=$(grep -v 'running with root privileges' <<<"$output" || true)
  [ "$status" -eq 0 ] && [ -z "$output" ] || fail "lintian: $output"
  for overrides in "$source_tree/debian/brennmoor.lintian-overrides" "$source_tree/debian/source/lintian-overrides"; do
    [ -f "$overrides" ] || continue
    uncommented=$(awk '/^#/ { commented = 1; next } !NF { commented = 0; next } !commented { print }' "$overrides")
    [ -z "$uncommented" ] || fail "$overrides: overrides without a comment above them: $uncommented"
  done
else
  fail "lintian not installed: the package was not checked with it"
fi

[ "$failures" -eq 0 ] || exit 1
echo "brennmoor_${version}: files, control fields, entry, metadata, file type, icons, manual pages, documents, Build-Depends, hardening, lintian, tarnwick-size --version, an order form and a chart as expected"
