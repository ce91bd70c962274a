#!/usr/bin/env bash
# Makes an arm64 sysroot from Debian 12's own arm64 packages: what the game is built against, its
# package's Depends are computed from, and its tests run on under qemu (Mesa's llvmpipe included).
# apt resolves and fetches them (checked against Debian's signed indexes) with a configuration of
# its own (packaging/arm64/apt.sh), so the machine's apt sources and dpkg database are never
# touched; each package is unpacked with dpkg -x, and its symbols and shlibs files are gathered
# into DIR/sysroot/DEBIAN/ for dpkg-shlibdeps.
#   packaging/arm64/sysroot.sh APT_DIR DIR     apt's state in APT_DIR (already updated), the sysroot in DIR
set -euo pipefail

# The game's build dependencies, and what runs it under qemu: Mesa's software OpenGL (llvmpipe)
# for X11 through GLX and EGL.
packages=(
    libstdc++-12-dev libsdl2-dev libepoxy-dev libmpg123-dev libspng-dev libgif-dev libx11-dev
    libgl1-mesa-dri libglx-mesa0 libegl-mesa0
)

[ $# -eq 2 ] || { echo "usage: packaging/arm64/sysroot.sh APT_DIR DIR" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
apt_dir="$(cd "$1" && pwd)"
mkdir -p "$2"
dir="$(cd "$2" && pwd)"
source "$here/apt.sh"
root="$dir/sysroot"
rm -rf "$root" "$dir/debs"
mkdir -p "$root/DEBIAN" "$dir/debs/partial"

# Everything they need from an empty system: the status file is /dev/null.
apt-get "${apt[@]}" -o Dir::Cache::archives="$dir/debs" install --download-only --no-install-recommends -y \
    "${packages[@]}"
echo "arm64 sysroot: the packages and their versions, from $(cat "$apt_dir/index")"
for deb in "$dir"/debs/*.deb; do
    dpkg-deb -f "$deb" Package Version | paste -sd' '
    dpkg-deb -x "$deb" "$root"
    control=$(mktemp -d)
    dpkg-deb -e "$deb" "$control"
    for f in symbols shlibs; do
        [ -f "$control/$f" ] && { cat "$control/$f"; echo; } >> "$root/DEBIAN/$f"
    done
    rm -rf "$control"
done | sort | tee "$dir/packages.txt"
echo "arm64 sysroot: $(wc -l < "$dir/packages.txt") packages"
rm -rf "$dir/debs"

# Absolute links point into this machine's own root: made relative, they stay inside the sysroot.
find "$root" -type l -lname '/*' | while read -r link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
done
echo "arm64 sysroot: $(du -sh "$root" | cut -f1) in $root"
