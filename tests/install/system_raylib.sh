#!/usr/bin/env bash
# The game against an installed raylib: platform/ installed as a package named raylib (its
# version files saying 4.5.0, as a real raylib 5.0's do), the game configured with
# -DKIZE_SYSTEM_RAYLIB=ON against that prefix, and the end-to-end tests (the screen tests with
# them, and those of the display's scale) run on that binary.
#   system_raylib.sh <source dir> <build dir with platform/> <work dir> [compiler launcher]
set -euo pipefail
src=$(realpath "$1")
build=$(realpath "$2")
mkdir -p "$3"
work=$(realpath "$3")
launcher=${4:-}

prefix="$work/raylib-prefix"
rm -rf "$prefix"
cmake --install "$build" --component raylib --prefix "$prefix"

# A build of the game with no platform/ of its own: the game's lookup must find this prefix.
cmake -S "$src" -B "$work/game" -DKIZE_SYSTEM_RAYLIB=ON -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIZE_BUILD_BENCH=OFF \
    ${launcher:+-DCMAKE_C_COMPILER_LAUNCHER=$launcher -DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} | tee "$work/configure.log"
grep -qF "Using raylib 5.0 from its CMake package in $prefix/lib/cmake/raylib" "$work/configure.log" ||
    { echo "FAIL: the game was not configured against $prefix" >&2; exit 1; }
[ ! -e "$work/game/platform" ] || { echo "FAIL: the game build made a platform/ of its own" >&2; exit 1; }

cmake --build "$work/game" -j2 --target kize e2e_tests e2e_screen_tests e2e_scale_tests e2e_wayland_tests
# The screen tests (fullscreen, scaling) too; not the OpenGL ES fallback, which is our platform's own:
# a raylib fixes its GL version when it is compiled.
ctest --test-dir "$work/game" -R '^e2e' -E '^e2e[.]gles$' --output-on-failure
