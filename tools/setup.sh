#!/usr/bin/env bash
# Shared install-and-build step of run.sh and test.sh.
# Installs the Debian packages the build and the tests need (apt-get, through sudo when not root;
# dpkg-dev and file make the Debian package, desktop-file-utils, python3 and libglib2.0-bin's gio
# check the installer's desktop entries; fonts-dejavu-core is the sans-serif face Debian desktops
# show windows in, which the window layout tests measure with: a root with Liberation alone would
# lay them out in that),
# then configures and builds the project in build/ (release mode, Ninja).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fontconfig
  clang-format
  dpkg-dev file desktop-file-utils python3 libglib2.0-bin
  poppler-utils
  xvfb xauth
  cups cups-ipp-utils printer-driver-cups-pdf
)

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

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$root/build"}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build_dir" "$@"
