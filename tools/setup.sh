#!/usr/bin/env bash
# Shared install-and-build step of run.sh, test.sh and tools/fuzz.sh.
# Installs the Debian packages the build and the tests need (apt-get, through sudo when not root;
# build-essential, dpkg-dev, debhelper and file make the Debian package (dpkg-buildpackage checks
# for build-essential; debian/ lists the build's own packages,
# each of them one of these), desktop-file-utils, python3 and libglib2.0-bin's gio check the
# installer's desktop entries; lintian and appstream check the package and its metadata,
# shared-mime-info and xdg-utils the file type it registers; fonts-dejavu-core is the sans-serif face Debian desktops
# show windows in, which the window layout tests measure with: a root with Liberation alone would
# lay them out in that; ccache keeps compiled files for the next build of either kind;
# qt6-l10n-tools and qt6-tools-dev give lupdate, lrelease and their CMake functions, which make the
# translations, qt6-translations-l10n Qt's own for the standard buttons and dialogs), then
# configures and builds the project in build/ (release mode, Ninja).
#
# Usage: tools/setup.sh [--sanitize | --tsan | --packages-only] [arguments for cmake --build, e.g. --target NAME]
#   --packages-only  installs the packages of the release build and stops (CI's checks before the
#               build: clang-format, Qt's headers for the layer check)
#   --sanitize  the checked build instead, in build-sanitize/ (or $BUILD_DIR-sanitize): clang with
#               AddressSanitizer, UndefinedBehaviorSanitizer and the libFuzzer targets, debug
#               assertions on (Qt's container bounds checks among them), lightly optimised.
#               Only this build needs clang and its sanitizer runtime, so only it installs them.
#   --tsan      the build with ThreadSanitizer, in build-tsan/ (or $BUILD_DIR-tsan): clang, lightly
#               optimised, for the batch's threads (./test.sh --sanitize builds only the
#               command-line tool and its tests in it).
set -euo pipefail

sanitize=false
tsan=false
packages_only=false
if [ "${1:-}" = --sanitize ]; then
  sanitize=true
  shift
elif [ "${1:-}" = --tsan ]; then
  tsan=true
  shift
elif [ "${1:-}" = --packages-only ]; then
  packages_only=true
  shift
fi

packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxlsxwriter-dev libzip-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fontconfig
  clang-format
  build-essential dpkg-dev debhelper file desktop-file-utils python3 libglib2.0-bin lintian appstream
  shared-mime-info xdg-utils
  poppler-utils
  xvfb xauth openbox x11-utils dbus at-spi2-core
  cups cups-ipp-utils printer-driver-cups-pdf libcups2-dev
)
if $sanitize || $tsan; then
  # llvm gives llvm-symbolizer: without it a sanitizer that reads a stack (the leak checker
  # matching its suppressions) prints a warning on standard error, which the tools' tests refuse.
  packages+=(clang libclang-rt-14-dev llvm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if $packages_only; then
  exit 0
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$root/build"}
config=(-DCMAKE_BUILD_TYPE=Release)
if $sanitize; then
  build_dir=$build_dir-sanitize
  config=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DCMAKE_CXX_COMPILER=clang++
          -DTARNWICK_FUZZ=ON)
elif $tsan; then
  build_dir=$build_dir-tsan
  config=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DCMAKE_CXX_COMPILER=clang++
          -DTARNWICK_TSAN=ON)
fi
# TARNWICK_WERROR=1 (set by .ci/run) makes any compiler warning fail the release build; stated each
# time, so that a build folder follows the setting it is run with.
if ! $sanitize && ! $tsan; then
  config+=("-DTARNWICK_WARNINGS_AS_ERRORS=$([ "${TARNWICK_WERROR:-0}" = 1 ] && echo ON || echo OFF)")
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build_dir" -G Ninja "${config[@]}" "${launcher[@]}" >/dev/null
cmake --build "$build_dir" "$@"
