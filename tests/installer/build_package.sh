#!/usr/bin/env bash
# Makes the Debian source package and the binary packages from a source tree, as a packager would:
# a copy of the tree's files (a git checkout's tracked and new files; otherwise everything but the
# build folders), the upstream tarball made from that copy without debian/, then
# `dpkg-buildpackage -us -uc` in it. The tests are not built again (the nocheck profile): the
# build folder that runs this has run them.
# Usage: build_package.sh <source tree> <output folder> <package version: upstream-revision>
# Leaves in <output folder>: the .changes, .dsc, the tarballs, the .deb files and build.log.
# The copy stays at the same place from one run to the next, so that ccache (when installed) finds
# the objects of the last run.
set -euo pipefail
source_tree=$1
out=$2
version=$3
upstream=${version%-*}

copy="$out/brennmoor-$upstream"
rm -rf "$out"
mkdir -p "$copy"
if git -C "$source_tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_tree" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xf - -C "$copy"
else
  tar -C "$source_tree" --exclude='./build' --exclude='./build-*' -cf - . | tar -xf - -C "$copy"
fi
tar -C "$out" --exclude="brennmoor-$upstream/debian" --sort=name --owner=0 --group=0 --numeric-owner \
  --mtime=@0 -cJf "$out/brennmoor_$upstream.orig.tar.xz" "brennmoor-$upstream"

[ -d /usr/lib/ccache ] && export PATH=/usr/lib/ccache:$PATH
export DEB_BUILD_OPTIONS="nocheck parallel=${PACKAGE_BUILD_JOBS:-4}" DEB_BUILD_PROFILES=nocheck
if ! (cd "$copy" && dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  echo "FAIL: dpkg-buildpackage failed (whole log: $out/build.log)" >&2
  exit 1
fi
echo "made: $(cd "$out" && ls ./*.deb ./*.dsc ./*.changes | tr '\n' ' ')"
