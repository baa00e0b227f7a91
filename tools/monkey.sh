#!/usr/bin/env bash
# Random use of the program, checked against its rules after every action (tests/gui/program/monkey_test.cpp).
#
#   tools/monkey.sh RUN [COUNT]     run number RUN (any whole number), COUNT actions (default 20000)
#
# A broken rule or a crash prints the run number, the action and the last actions; the same RUN
# repeats the same actions. MONKEY_VERBOSE=1 prints every action as it happens. Builds the test
# program first in BUILD_DIR (default build/).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 RUN [COUNT]" >&2
  exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$root/build"}
cmake --build "$build_dir" --target monkey_test -j2 >/dev/null

export QT_QPA_PLATFORM=offscreen LANG=${MONKEY_LANG:-en_GB.UTF-8} LC_ALL= LC_NUMERIC=
export MONKEY_RUN=$1 MONKEY_ACTIONS=${2:-20000}
exec "$build_dir/tests/gui/monkey_test" --gtest_filter='Monkey.*'
