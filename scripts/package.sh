#!/usr/bin/env bash
# Builds the Debian package build-package/kize_<version>_<arch>.deb (a release build of the game
# alone; its dependencies are computed from the binary by dpkg-shlibdeps). Installs only the
# packages that takes (the `package` group), none of the test tools. Two builds of one commit give
# the same bytes: every time inside is the newest packaging/changelog entry's.
#   scripts/package.sh [--arch amd64|arm64] [--build-dir DIR]
#   --arch arm64   the package for 64-bit ARM (Raspberry Pi OS 64-bit, any arm64 Debian 12),
#                  cross-built by scripts/arm64.sh in build-package-arm64/; the .deb goes beside
#                  the amd64 one in build-package/
#   --build-dir    builds in DIR (and DIR-arm64) instead, as the tests do inside their own build tree
# Through a compiler cache only where the caller set one up (the test suite, for its own package);
# tests/install/reproducible.sh builds the same package again without one, and compares the bytes.
set -euo pipefail
arch=amd64
build_dir=
while [ $# -gt 0 ]; do
    case "$1" in
        --arch) arch="$2"; shift ;;
        --build-dir) build_dir="$(realpath -m "$2")"; shift ;;  # from where the script was called
        *) echo "usage: scripts/package.sh [--arch amd64|arm64] [--build-dir DIR]" >&2; exit 2 ;;
    esac
    shift
done
cd "$(dirname "$0")/.."
build_dir="${build_dir:-build-package}"
case "$arch" in
    amd64)
        scripts/install-packages.sh package
        cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF
        cmake --build "$build_dir" -j"$(nproc)"
        (cd "$build_dir" && cpack -G DEB)
        ls "$build_dir"/kize_*_amd64.deb
        ;;
    arm64)
        scripts/arm64.sh --package --build-dir "$build_dir-arm64"
        mkdir -p "$build_dir"
        cp "$build_dir"-arm64/kize_*_arm64.deb "$build_dir/"
        ls "$build_dir"/kize_*_arm64.deb
        ;;
    *) echo "package: no build for '$arch' (amd64 or arm64)" >&2; exit 2 ;;
esac
