#!/usr/bin/env bash
# The start window's first frame against a bare QMainWindow's, each in a fresh process, under a
# virtual X display (Debian packages xvfb and xauth): medians of wall and processor time and their
# ratios. See tools/startup_timing/startup_timing.cpp.
#
#   tools/startup_timing.sh [RUNS]      RUNS rounds of bare, text and program (default 21)
#   tools/startup_timing.sh --breakdown the long-lived windows' creation, one by one
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$root/build"}
cmake --build "$build_dir" --target tarnwick-startup-timing -j2 >/dev/null

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec xvfb-run -a -s '-screen 0 1280x1024x24' "$build_dir/tools/startup_timing/tarnwick-startup-timing" "$@"
