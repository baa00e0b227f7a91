#!/usr/bin/env bash
# Runs one fuzz target for as long as wanted, on the checked build (tools/setup.sh --sanitize).
#
#   tools/fuzz.sh TARGET SECONDS [more libFuzzer options]
#   tools/fuzz.sh                 lists the targets
#
# TARGET is a folder name of tests/fuzz/corpus (viscosity, number_fields, order_info_file, csv_reader,
# batch_input, size_options). The inputs it finds are kept in build-sanitize/fuzz/TARGET/ and read
# again by the next run; an input that fails lands there as crash-* (or leak-*, timeout-*) and the
# run stops with a non-zero status. Once its fault is fixed, copy the input into
# tests/fuzz/corpus/TARGET/ so that ./test.sh --sanitize replays it from then on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS [libFuzzer options]" >&2
  echo "targets: $(ls "$root/tests/fuzz/corpus" | tr '\n' ' ')" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
corpus=$root/tests/fuzz/corpus/$target
[ -d "$corpus" ] || { echo "no fuzz target '$target' (no folder $corpus)" >&2; exit 2; }

"$root/tools/setup.sh" --sanitize --target "fuzz_$target"
build=${BUILD_DIR:-$root/build}-sanitize
work=$build/fuzz/$target
mkdir -p "$work/corpus"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
exec "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$work/" "$@" "$work/corpus" "$corpus"
