#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian 12: build-windows/kize.exe, one self-contained
# program, cross-compiled with MinGW-w64 against libraries built from Debian's own source
# packages (scripts/lib/debian-sources.sh pins and fetches them, packaging/windows/libraries.sh
# builds them; both once per machine, then reused).
#   scripts/windows.sh [--bundle] [--build-dir DIR]
#   --bundle     also writes <build dir>/kize-<version>-windows.zip (kize.exe, LICENSE, README.txt)
#   --build-dir  builds in DIR instead of build-windows/, as the tests do inside their own build tree
#   --libraries-key  prints the key the libraries are kept under on this machine, and builds nothing
set -euo pipefail

bundle=no
build_dir=
key_only=no
while [ $# -gt 0 ]; do
    case "$1" in
        --bundle) bundle=yes ;;
        --build-dir) build_dir="$(realpath -m "$2")"; shift ;;  # from where the script was called
        --libraries-key) key_only=yes ;;
        *) echo "usage: scripts/windows.sh [--bundle] [--build-dir DIR] [--libraries-key]" >&2; exit 2 ;;
    esac
    shift
done
cd "$(dirname "$0")/.."
source_dir="$PWD"
build_dir="${build_dir:-$source_dir/build-windows}"
jobs=$(nproc)

# The libraries are kept once per machine (see docs/windows.md), keyed by what decides
# their bytes: the script with its pins and meson cross file, the toolchain file, and the versions
# of the cross toolchain and the build tools.
source scripts/lib/machine-cache.sh
source scripts/lib/debian-sources.sh
libraries_key() {
    { cat packaging/windows/libraries.sh packaging/windows/mingw-w64.cmake scripts/lib/debian-sources.sh
      dpkg-query -W -f='${Package}=${Version}\n' gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix \
          binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev libz-mingw-w64-dev cmake meson ninja-build
    } | machine_cache_key
}
if [ "$key_only" = yes ]; then
    libraries_key
    exit
fi

scripts/install-packages.sh windows

# The build machine's tools the cross build runs: the assets' embedder and the icon maker.
host="$build_dir/host"
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF >/dev/null
cmake --build "$host" --target kize_embed kize_ico -j"$jobs"

sources=$(debian_sources)
libraries=$(machine_cache windows-libraries "$(libraries_key)" packaging/windows/libraries.sh "$sources")

game="$build_dir/game"
cmake -S . -B "$game" -DCMAKE_TOOLCHAIN_FILE="$source_dir/packaging/windows/mingw-w64.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$libraries/prefix" -DCMAKE_BUILD_TYPE=Release \
    -DKIZE_HOST_BUILD="$host" -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF >/dev/null
if [ "$bundle" = yes ]; then
    cmake --build "$game" --target kize kize_windows_bundle -j"$jobs"
else
    cmake --build "$game" --target kize -j"$jobs"
fi
cp "$game/kize.exe" "$build_dir/kize.exe"
echo "windows: the game is $build_dir/kize.exe"
if [ "$bundle" = yes ]; then
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$game/CMakeCache.txt")
    cp "$game/kize-$version-windows.zip" "$build_dir/"
    echo "windows: the zip is $build_dir/kize-$version-windows.zip"
fi
