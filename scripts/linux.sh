#!/usr/bin/env bash
# Builds the portable Linux game on Debian 12: build-linux/kize, one program that runs on any
# x86_64 Linux desktop with glibc 2.34 or later (docs/linux.md). SDL2, libspng and zlib, libmpg123,
# giflib and libepoxy are linked in, built from Debian 12's source packages (the same pins as the
# Windows game's: scripts/lib/debian-sources.sh), once per machine, then reused; so are GCC's C++
# runtime libraries. What a desktop may or may not have (X11, Wayland, PipeWire, PulseAudio, ALSA,
# udev, OpenGL) is opened at run time.
#   scripts/linux.sh [--bundle] [--build-dir DIR]
#   --bundle     also writes <build dir>/kize-<version>-linux-x86_64.tar.gz
#   --build-dir  builds in DIR instead of build-linux/, as the tests do inside their own build tree
#   --libraries-key  prints the key the libraries are kept under on this machine, and builds nothing
# The game's own files go through the compiler cache when the caller turned it on
# (scripts/lib/compiler-cache.sh); the libraries never do.
set -euo pipefail

bundle=no
build_dir=
key_only=no
while [ $# -gt 0 ]; do
    case "$1" in
        --bundle) bundle=yes ;;
        --build-dir) build_dir="$(realpath -m "$2")"; shift ;;  # from where the script was called
        --libraries-key) key_only=yes ;;
        *) echo "usage: scripts/linux.sh [--bundle] [--build-dir DIR] [--libraries-key]" >&2; exit 2 ;;
    esac
    shift
done
cd "$(dirname "$0")/.."
build_dir="${build_dir:-$PWD/build-linux}"
jobs=$(nproc)

# Kept once per machine, keyed by what decides their bytes: the build script, the pins, the
# compiler and build tools, and the headers of what SDL opens at run time.
source scripts/lib/machine-cache.sh
source scripts/lib/debian-sources.sh
libraries_key() {
    # shellcheck disable=SC2046
    { cat packaging/linux/libraries.sh scripts/lib/debian-sources.sh
      dpkg-query -W -f='${Package}=${Version}\n' $(scripts/install-packages.sh --list linux) 2>/dev/null
    } | machine_cache_key
}
if [ "$key_only" = yes ]; then
    libraries_key
    exit
fi

scripts/install-packages.sh linux

sources=$(debian_sources)
libraries=$(unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
            machine_cache linux-libraries "$(libraries_key)" packaging/linux/libraries.sh "$sources")

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DKIZE_LINUX_LIBRARIES="$libraries/prefix" \
    -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF >/dev/null
if [ "$bundle" = yes ]; then
    cmake --build "$build_dir" --target kize kize_linux_bundle -j"$jobs"
else
    cmake --build "$build_dir" --target kize -j"$jobs"
fi
echo "linux: the game is $build_dir/kize"
if [ "$bundle" = yes ]; then
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
    echo "linux: the tarball is $build_dir/kize-$version-linux-x86_64.tar.gz"
fi
