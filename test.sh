#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (window tests on Qt's offscreen platform).
#
#   ./test.sh              the release build in build/ (or $BUILD_DIR)
#   ./test.sh --sanitize   the checked build in build-sanitize/ (or $BUILD_DIR-sanitize): every test
#                          under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
#                          target for a bounded number of inputs from its corpus; the first report
#                          of a sanitizer fails the test that made it; then the command-line
#                          tests again on the tool built with ThreadSanitizer in build-tsan/
#                          (the batch's threads among them)
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = --sanitize ]; then
  "$root/tools/setup.sh" --sanitize
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
  export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export QT_QPA_PLATFORM=offscreen
  (cd "${BUILD_DIR:-$root/build}-sanitize" && ctest --output-on-failure -j"$(nproc)")
  # The tool under ThreadSanitizer, driven by the release build's command-line tests (a program
  # under ThreadSanitizer cannot start another through QProcess, as the tests do).
  # (A release build already configured, as CI's, is only brought up to date, its settings kept.)
  release="${BUILD_DIR:-$root/build}"
  if [ -f "$release/CMakeCache.txt" ]; then
    cmake --build "$release" --target cli_tests
  else
    "$root/tools/setup.sh" --target cli_tests
  fi
  "$root/tools/setup.sh" --tsan --target tarnwick-size
  export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
  export TARNWICK_SIZE_TSAN="${BUILD_DIR:-$root/build}-tsan/tarnwick-size"
  ctest --test-dir "$release/tests/cli" --output-on-failure -j"$(nproc)"
  exit
fi
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
