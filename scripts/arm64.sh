#!/usr/bin/env bash
# Builds the game for 64-bit ARM (Raspberry Pi OS 64-bit, any arm64 Debian 12) on Debian 12 amd64:
# <build dir>/kize, cross-compiled by Debian's aarch64-linux-gnu-g++ against Debian 12's own arm64
# packages (a sysroot made by packaging/arm64/sysroot.sh, kept once per machine and keyed by the
# archive index it was fetched from).
#   scripts/arm64.sh [--package] [--build-dir DIR]
#   --package    also writes <build dir>/kize_<version>_arm64.deb
#   --build-dir  builds in DIR instead of build-arm64/, as the tests do inside their own build tree
# <build dir>/sysroot.txt names the sysroot, where qemu-aarch64-static finds the game's libraries
# (QEMU_LD_PREFIX).
set -euo pipefail

package=no
build_dir=
while [ $# -gt 0 ]; do
    case "$1" in
        --package) package=yes ;;
        --build-dir) build_dir="$(realpath -m "$2")"; shift ;;  # from where the script was called
        *) echo "usage: scripts/arm64.sh [--package] [--build-dir DIR]" >&2; exit 2 ;;
    esac
    shift
done
cd "$(dirname "$0")/.."
source_dir="$PWD"
build_dir="${build_dir:-$source_dir/build-arm64}"
jobs=$(nproc)

scripts/install-packages.sh arm64

# The archive's index, fetched into the machine's cache (a new index only when Debian published
# one); its signed Release files, with the scripts that make the sysroot, key the sysroot.
source scripts/lib/machine-cache.sh
apt_dir="$(machine_cache_root)/arm64-apt"
mkdir -p "$apt_dir"
source packaging/arm64/apt.sh
(
    exec 9>"$apt_dir.lock"
    flock 9
    apt_update
)
key=$( { cat "$apt_dir/index" packaging/arm64/sysroot.sh packaging/arm64/apt.sh; } | machine_cache_key)
echo "arm64: Debian's index: $(awk '{sub(/_InRelease$/, "", $2); print $2 " " substr($1, 1, 16)}' "$apt_dir/index" | paste -sd' ')"
started=$(date +%s)
sysroot_dir=$(machine_cache arm64-sysroot "$key" packaging/arm64/sysroot.sh "$apt_dir")
echo "arm64: sysroot $sysroot_dir ($(( $(date +%s) - started )) s; $(wc -l < "$sysroot_dir/packages.txt") Debian packages)"
sysroot="$sysroot_dir/sysroot"
mkdir -p "$build_dir"
echo "$sysroot" > "$build_dir/sysroot.txt"

# The build machine's tools the cross build runs: the assets' embedder and the icon maker.
host="$build_dir/host"
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF >/dev/null
cmake --build "$host" --target kize_embed kize_icons -j"$jobs"

game="$build_dir/game"
cmake -S . -B "$game" -DCMAKE_TOOLCHAIN_FILE="$source_dir/packaging/arm64/aarch64-linux-gnu.cmake" \
    -DKIZE_ARM64_SYSROOT="$sysroot" -DCMAKE_BUILD_TYPE=Release \
    -DKIZE_HOST_BUILD="$host" -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF >/dev/null
cmake --build "$game" --target kize -j"$jobs"
cp "$game/kize" "$build_dir/kize"
if [ "$package" = yes ]; then
    cmake --build "$game" -j"$jobs"
    (cd "$game" && cpack -G DEB)
    cp "$game"/kize_*_arm64.deb "$build_dir/"
    echo "arm64: the package is $(ls "$build_dir"/kize_*_arm64.deb)"
fi
echo "arm64: the game is $build_dir/kize"
