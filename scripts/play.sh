#!/usr/bin/env bash
# Installs what building and playing need (no test or benchmark packages), builds only the
# game in build/, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh build
# A build/ configured by the test command keeps its tests; only the game is built here.
options=()
[ -f build/CMakeCache.txt ] || options=(-DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build build -j"$(nproc)" --target kize
exec build/kize
