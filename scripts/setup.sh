#!/usr/bin/env bash
# Installs every Debian package KIZE needs (every group: build, package, web, test, bench; only
# those missing), then configures and builds everything in build/: the game, the tests and the
# benchmarks, through the compiler cache where it is installed (scripts/lib/compiler-cache.sh).
#   scripts/setup.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
source scripts/lib/compiler-cache.sh
compiler_cache_on .

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIZE_BUILD_TESTS=ON -DKIZE_BUILD_BENCH=ON \
    -DCMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-}" -DCMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-}" "$@"
cmake --build build -j"$(nproc)"
