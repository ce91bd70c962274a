#!/usr/bin/env bash
# What is kept once per machine: a build runs once per key, is reused by the next caller, is
# built afresh beside the old one for a new key, is never built twice at once, and is built again
# after a build that failed. The Windows and Linux libraries' keys follow their pins.
#   machine_cache_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME="$scratch/cache"
source "$source_dir/scripts/lib/machine-cache.sh"

failures=0
check() {  # check WHAT EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAIL: $1: expected '$2', got '$3'"; failures=$((failures + 1)); fi
}

# A build that counts its runs and leaves a file, slowly enough that a second caller comes while it runs.
builds="$scratch/builds"
: > "$builds"
build() {  # build LABEL DIR
    echo "$1" >> "$builds"
    sleep 0.5
    mkdir -p "$2"
    echo "$1" > "$2/made"
}
failing_build() { mkdir -p "$1"; echo half > "$1/made"; return 1; }

dir=$(machine_cache thing aaaa build first 2> "$scratch/first.log")
check "the folder is named by the key under the cache" "$XDG_CACHE_HOME/kize/thing-aaaa" "$dir"
check "the first call builds" "first" "$(cat "$dir/made")"
check "the first call says it built" "thing: built $dir" "$(cat "$scratch/first.log")"

again=$(machine_cache thing aaaa build second 2> "$scratch/second.log")
check "the second call reuses the same folder" "$dir" "$again"
check "the second call says it reused" "thing: reused $dir" "$(cat "$scratch/second.log")"
check "the second call did not build" "first" "$(tr '\n' ' ' < "$builds" | sed 's/ $//')"

other=$(machine_cache thing bbbb build third 2>/dev/null)
check "a new key builds beside the old" "$XDG_CACHE_HOME/kize/thing-bbbb first" "$other $(cat "$dir/made")"

# Two callers of one new key at once: one builds, the other waits for it and reuses.
: > "$builds"
machine_cache thing cccc build racer > "$scratch/a" 2>/dev/null &
machine_cache thing cccc build racer > "$scratch/b" 2>/dev/null &
wait
check "two callers at once build once" "1" "$(wc -l < "$builds")"
check "and both get the folder" "$(cat "$scratch/a")" "$(cat "$scratch/b")"

# A failed build is not reused: the next caller builds again.
if machine_cache thing dddd failing_build >/dev/null 2>&1; then
    check "a failing build fails" "failure" "success"
else
    check "a failing build fails" "failure" "failure"
fi
dir=$(machine_cache thing dddd build after-failure 2>/dev/null)
check "after a failure the next call builds" "after-failure" "$(cat "$dir/made")"

# The Windows and the Linux libraries' keys: the same for the same inputs, another for another pin
# (the pins are one file both use: scripts/lib/debian-sources.sh).
tree="$scratch/tree"
mkdir -p "$tree/scripts/lib" "$tree/packaging/windows" "$tree/packaging/linux"
cp "$source_dir/scripts/windows.sh" "$source_dir/scripts/linux.sh" "$source_dir/scripts/install-packages.sh" "$tree/scripts/"
cp "$source_dir/scripts/lib/machine-cache.sh" "$source_dir/scripts/lib/debian-sources.sh" "$tree/scripts/lib/"
cp "$source_dir/packaging/windows/libraries.sh" "$source_dir/packaging/windows/mingw-w64.cmake" "$tree/packaging/windows/"
cp "$source_dir/packaging/linux/libraries.sh" "$tree/packaging/linux/"
declare -A keys
for target in windows linux; do
    keys[$target]=$("$source_dir/scripts/$target.sh" --libraries-key)
    check "a copy of the tree has the tree's $target key" "${keys[$target]}" "$("$tree/scripts/$target.sh" --libraries-key)"
done
sed -i 's/"giflib=\([^ ]*\) /"giflib=\1+1 /' "$tree/scripts/lib/debian-sources.sh"
grep -q '"giflib=.*+1 ' "$tree/scripts/lib/debian-sources.sh" || { echo "FAIL: the pin to change was not found"; exit 1; }
for target in windows linux; do
    changed=$("$tree/scripts/$target.sh" --libraries-key)
    [ "$changed" != "${keys[$target]}" ] && same=no || same=yes
    check "another pin gives another $target key (${keys[$target]}, $changed)" "no" "$same"
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
