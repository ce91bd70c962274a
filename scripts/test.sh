#!/usr/bin/env bash
# Sets up, builds and runs every test: first the normal build, then the whole suite again
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
status=0
ctest --test-dir build --output-on-failure -j"$jobs" || status=1

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKIZE_SANITIZE=ON -DKIZE_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
# Leak checking is on; tests/lsan.supp names the system libraries whose leaks are not ours.
KIZE_PRELOAD_GL_DRIVER=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n1) \
ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE "web|style|windows|arm64" || status=1  # no native code of this build in the page tests, the Windows and arm64 tests or the style check; the preloaded amd64 GL driver must not reach qemu

exit $status
