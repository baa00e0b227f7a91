#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (window tests on Qt's offscreen platform).
#
#   ./test.sh              the release build in build/ (or $BUILD_DIR)
#   ./test.sh --sanitize   the checked build in build-sanitize/ (or $BUILD_DIR-sanitize): every test
#                          under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
#                          target for a bounded number of inputs from its corpus; the first report
#                          of a sanitizer fails the test that made it
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = --sanitize ]; then
  "$root/tools/setup.sh" --sanitize
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
  export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export QT_QPA_PLATFORM=offscreen
  cd "${BUILD_DIR:-$root/build}-sanitize"
  ctest --output-on-failure -j"$(nproc)"
  exit
fi
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
