#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
exec "${BUILD_DIR:-$root/build}/Tarnwick"
