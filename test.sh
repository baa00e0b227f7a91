#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (window tests on Qt's offscreen platform).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
