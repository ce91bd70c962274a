#!/usr/bin/env bash
# Builds the benchmark programs (bench/) in build-bench/ and runs them all under a private
# Xvfb with Mesa's software OpenGL, printing every figure that BENCHMARKS.md records.
# The output is also kept in build-bench/bench-results.txt.
#   scripts/bench.sh            full runs (a few minutes)
#   scripts/bench.sh --quick    fewer repetitions, for a quick look
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
[ "${1:-}" = "--quick" ] && quick=1

scripts/install-packages.sh bench

build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kize bench_decode bench_startup bench_startup_floor bench_pacing bench_frame bench_memory

if [ $quick -eq 1 ]; then
    decode=(5) startup=(3) pacing=(300 2) frame=(100 2000) memory=(2)
else
    decode=(25) startup=(11) pacing=(600 3) frame=(300 20000) memory=(5)
fi

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
run() { platform/tests/support/with-xvfb.sh "$@"; echo; }

{
    echo "== Machine =="
    echo "cores (nproc): $(nproc)"
    echo "CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
    echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "OpenGL: Mesa's llvmpipe (named by bench_frame below); Xvfb: $(dpkg-query -W -f='${Version}' xvfb 2>/dev/null), Mesa: $(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null)"
    echo "build: $build, RelWithDebInfo (-O2 -g)"
    echo
    run "$build"/bench/bench_decode "${decode[@]}"
    run "$build"/bench/bench_startup "${startup[@]}"
    run "$build"/bench/bench_pacing "${pacing[@]}"
    run "$build"/bench/bench_frame "${frame[@]}"
    run "$build"/bench/bench_memory "${memory[@]}" "$PWD/$build/kize"
    # The Windows build's start-up under Wine beside this one, where scripts/windows.sh has made it.
    if [ -f build-windows/kize.exe ] && command -v wine >/dev/null; then
        run python3 bench/windows_startup.py "$PWD/$build/kize" "$PWD/build-windows/kize.exe" \
            "$PWD/build-windows/wine" "${startup[0]}"
    fi
    # The arm64 build under qemu beside this one, where scripts/arm64.sh has made it (its bench_frame
    # too where the arm64 build folder was configured with -DKIZE_BUILD_BENCH=ON).
    if [ -f build-arm64/kize ] && [ -f build-arm64/sysroot.txt ] && command -v qemu-aarch64-static >/dev/null; then
        arm64_frame=()
        [ -x build-arm64/game/bench/bench_frame ] && arm64_frame=("$PWD/build-arm64/game/bench/bench_frame")
        run python3 bench/arm64_qemu.py "$PWD/$build/kize" "$PWD/build-arm64/kize" "$(cat build-arm64/sysroot.txt)" \
            3 "${arm64_frame[@]}"
    fi
    echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
} 2>&1 | tee "$build/bench-results.txt"
