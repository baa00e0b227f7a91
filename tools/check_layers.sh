#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own or a Qt module its layer may
# not use (tools/check_layers.cmake); needs no build, only Qt's headers (qt6-base-dev, whose
# qtpaths6 tells where they are; tools/setup.sh installs it).
# Usage: tools/check_layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."
qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS)
cmake -DROOT="$PWD" -DQT_HEADERS="$qt_headers" -P tools/check_layers.cmake
