#!/usr/bin/env bash
# A minimal Debian root (debootstrap --variant=minbase) of one suite, kept once per machine
# (scripts/lib/machine-cache.sh) and keyed by the suite's index as the mirror publishes it now
# (its signed InRelease file) with this script: a new root only when Debian published a new index.
# Prints the folder that holds it: root/ (never changed after it is made: a test works on a copy)
# and archives/ (the packages apt downloaded into copies of it, kept for the next copy).
#   debian_root.sh SUITE [MIRROR]     (needs root: debootstrap)
set -euo pipefail
suite="$1"
mirror=${2:-http://deb.debian.org/debian}
here=$(dirname "$(realpath "$0")")
source "$here/../../scripts/lib/machine-cache.sh"

make_root() {
    local dir="$1" attempt
    rm -rf "$dir"
    mkdir -p "$dir/archives/partial"
    for attempt in 1 2; do
        if debootstrap --variant=minbase "$suite" "$dir/root" "$mirror" >"$dir/debootstrap.log" 2>&1; then
            return 0
        fi
        echo "debootstrap attempt $attempt failed:" >&2
        tail -n 5 "$dir/debootstrap.log" >&2
        rm -rf "$dir/root"
    done
    return 1
}

index=$(wget -q -O - "$mirror/dists/$suite/InRelease") || { echo "debian_root: cannot fetch $suite's index from $mirror" >&2; exit 1; }
key=$( { echo "$index"; echo "$mirror"; cat "$0"; } | machine_cache_key)
machine_cache "debian-root-$suite" "$key" make_root
