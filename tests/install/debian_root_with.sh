#!/usr/bin/env bash
# A minimal Debian root (debian_root.sh) with PACKAGES installed into it by apt, kept once per
# machine like the root it starts from, keyed by that root's key and the packages: a test whose
# root needs the same libraries every time (Mesa, the X libraries, a package's dependencies) copies
# this one instead of installing them into every copy. Prints the folder, laid out as
# debian_root.sh's: root/ (never changed after it is made) and archives/.
#   debian_root_with.sh SUITE MIRROR PACKAGES...     (needs root: debootstrap, chroot)
set -euo pipefail
suite="$1" mirror="$2"
shift 2
packages=("$@")
here=$(dirname "$(realpath "$0")")
source "$here/../../scripts/lib/machine-cache.sh"
base=$(bash "$here/debian_root.sh" "$suite" "$mirror")

# The base root's index may be past its Valid-Until by now (sid's is renewed weekly): its packages
# are still checked against the signed index it names.
make_root() {
    local dir="$1" status=0
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -a "$base/root" "$dir/root"
    ln -s "$base/archives" "$dir/archives"  # one download cache for the suite
    mount --bind "$base/archives" "$dir/root/var/cache/apt/archives"
    mount -t proc proc "$dir/root/proc"
    chroot "$dir/root" /usr/bin/env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        sh -c 'apt-get -q -o Acquire::Check-Valid-Until=false update &&
               apt-get -q -o Acquire::Check-Valid-Until=false install -y --no-install-recommends "$@"' sh "${packages[@]}" \
        >"$dir/apt.log" 2>&1 || status=1
    umount "$dir/root/proc"
    umount "$dir/root/var/cache/apt/archives"
    [ $status -eq 0 ] || { tail -n 20 "$dir/apt.log" >&2; return 1; }
}

key=$( { basename "$base"; cat "$0"; echo "${packages[@]}"; } | machine_cache_key)
machine_cache "debian-root-$suite-with" "$key" make_root
