#!/usr/bin/env bash
# Installs every Debian package KIZE needs (every group: build, package, web, test, bench; only
# those missing), then configures and builds everything in build/: the game, the tests and the
# benchmarks.
#   scripts/setup.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIZE_BUILD_TESTS=ON -DKIZE_BUILD_BENCH=ON "$@"
cmake --build build -j"$(nproc)"
