#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from the project's format (.clang-format).
# Usage: tools/check_format.sh        (tools/setup.sh installs clang-format)
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "format: every C++ file follows .clang-format"
