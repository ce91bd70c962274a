#!/usr/bin/env bash
# Sets up, builds and runs the tests.
#   scripts/test.sh                         every lane, in both passes (what CI runs): the normal
#                                           build, then the whole suite again built with
#                                           AddressSanitizer and UndefinedBehaviorSanitizer
#   scripts/test.sh --lane fast|gui|targets one lane in the normal build, building only what it runs
#   scripts/test.sh --lane L --sanitize     one lane in the sanitizer build (fast or gui: the
#                                           targets lane is the normal build's alone)
# At the end it prints how long each lane's tests took and the ten slowest tests of each pass.
set -euo pipefail
cd "$(dirname "$0")/.."

lane=
sanitize_only=0
usage() { echo "usage: scripts/test.sh [--lane fast|gui|targets [--sanitize]]" >&2; exit 2; }
while [ $# -gt 0 ]; do
    case "$1" in
        --lane) [ $# -ge 2 ] || usage; lane="$2"; shift ;;
        --sanitize) sanitize_only=1 ;;
        *) usage ;;
    esac
    shift
done
case "$lane" in
    ''|fast|gui|targets) ;;
    *) echo "test: no lane '$lane' (fast, gui or targets)" >&2; exit 2 ;;
esac
[ $sanitize_only -eq 0 ] || [ -n "$lane" ] || usage
[ $sanitize_only -eq 0 ] || [ "$lane" != targets ] || { echo "test: the targets lane has no sanitizer pass" >&2; exit 2; }

started=$(date +%s)
jobs=$(nproc)
scripts/install-packages.sh
source scripts/lib/compiler-cache.sh
compiler_cache_on .
source scripts/lib/test-times.sh
launchers=(-DCMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-}" -DCMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-}")

# What a pass builds: a lane's own build target, or everything.
build_target=()
[ -n "$lane" ] && [ "$lane" != targets ] && build_target=(--target "kize_lane_$lane")
lane_filter=()
[ -n "$lane" ] && lane_filter=(-L "^$lane\$")

status=0
if [ $sanitize_only -eq 0 ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIZE_BUILD_TESTS=ON -DKIZE_BUILD_BENCH=ON "${launchers[@]}" >/dev/null
    timed_step "normal build" cmake --build build -j"$jobs" "${build_target[@]}"
    run_pass "normal" build ctest --test-dir build --output-on-failure -j"$jobs" "${lane_filter[@]}" || status=1
fi

if [ -z "$lane" ] || [ $sanitize_only -eq 1 ]; then
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKIZE_SANITIZE=ON -DKIZE_BUILD_BENCH=OFF "${launchers[@]}" >/dev/null
    timed_step "sanitizer build" cmake --build build-sanitize -j"$jobs" "${build_target[@]}"
    # Leak checking is on; tests/lsan.supp names the system libraries whose leaks are not ours. Only
    # the fast and gui lanes are registered in this build: the targets lane runs no native code of it.
    KIZE_PRELOAD_GL_DRIVER=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n1) \
    ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
        run_pass "sanitizer" build-sanitize ctest --test-dir build-sanitize --output-on-failure -j"$jobs" "${lane_filter[@]}" ||
        status=1
fi

print_times "$(($(date +%s) - started))"
exit $status
