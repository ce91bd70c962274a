#!/usr/bin/env bash
# Both Debian packages are reproducible: built from two clean clones of this commit in two
# folders (scripts/package.sh, then --arch arm64), they are the same bytes.
#   reproducible.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$1" work="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
commit=$(git -C "$source_dir" rev-parse HEAD)
rm -rf "$work"
mkdir -p "$work"
for clone in one "two/deeper"; do
    git clone -q --no-local --no-checkout "$source_dir" "$work/$clone"
    git -C "$work/$clone" checkout -q --detach "$commit"
    (cd "$work/$clone" && scripts/package.sh && scripts/package.sh --arch arm64) >"$work/${clone%%/*}.log" 2>&1 ||
        { tail -n 50 "$work/${clone%%/*}.log"; fail "the packages did not build in $work/$clone"; }
done
for arch in amd64 arm64; do
    a=$(sha256sum "$work"/one/build-package/kize_*_$arch.deb | cut -d' ' -f1)
    b=$(sha256sum "$work"/two/deeper/build-package/kize_*_$arch.deb | cut -d' ' -f1)
    echo "$arch: $a  $b"
    [ "$a" = "$b" ] || fail "the two $arch packages differ"
done
rm -rf "$work"
