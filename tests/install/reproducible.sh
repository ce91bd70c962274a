#!/usr/bin/env bash
# Both Debian packages and the Linux tarball are reproducible: the suite's own packages (scripts/package.sh in its build
# tree, and the arm64 build's) and the packages built again from a clean copy of the same tree in
# another, deeper folder are the same bytes. The suite's own may come through its compiler cache; these
# are built by the compiler alone, so a cached object that differs from a compiled one shows too.
#   reproducible.sh SOURCE_DIR AMD64_DEB_DIR ARM64_DEB_DIR WORK_DIR LINUX_TARBALL_DIR
set -euo pipefail
source_dir="$1" amd64_dir="$2" arm64_dir="$3" work="$4" linux_dir="$5"
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
copy="$work/another/deeper/kize"
mkdir -p "$copy"
# The tree as the suite built it: every file git tracks, as it is now, and every new file it
# would track; none of its build folders.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        if [ -e "$source_dir/$file" ] || [ -L "$source_dir/$file" ]; then printf '%s\0' "$file"; fi  # not deleted
    done | (cd "$source_dir" && xargs -0 cp --parents -P -t "$copy") || fail "cannot copy the tree into $copy"
(cd "$copy" && source scripts/lib/compiler-cache.sh && compiler_cache_off &&
    scripts/package.sh && scripts/package.sh --arch arm64 && scripts/linux.sh --bundle) >"$work/build.log" 2>&1 ||
    { tail -n 50 "$work/build.log"; fail "the packages did not build in $copy"; }
for arch in amd64 arm64; do
    dir="$amd64_dir"
    [ $arch = arm64 ] && dir="$arm64_dir"
    a=$(sha256sum "$dir"/kize_*_$arch.deb | cut -d' ' -f1)
    b=$(sha256sum "$copy"/build-package/kize_*_$arch.deb | cut -d' ' -f1)
    echo "$arch: $a  $b"
    [ "$a" = "$b" ] || fail "the two $arch packages differ"
done
a=$(sha256sum "$linux_dir"/kize-*-linux-x86_64.tar.gz | cut -d' ' -f1)
b=$(sha256sum "$copy"/build-linux/kize-*-linux-x86_64.tar.gz | cut -d' ' -f1)
echo "linux tarball: $a  $b"
[ "$a" = "$b" ] || fail "the two tarballs differ"
rm -rf "$work"
