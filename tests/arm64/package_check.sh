#!/usr/bin/env bash
# The arm64 package (scripts/arm64.sh --package): lintian finds no error or warning in it; its
# Depends resolve against Debian 12's arm64 archive (apt-get -s with the build's own apt
# configuration, from an empty system); and it holds the very files the amd64 package holds.
#   package_check.sh SOURCE_DIR BUILD_DIR ARM64_DIR WORK_DIR
set -euo pipefail
source_dir="$1" build="$2" arm64="$3" work="$4"
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"

shopt -s nullglob
debs=("$arm64"/kize_*_arm64.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || fail "expected one arm64 .deb in $arm64, found: ${debs[*]:-none}"
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || fail "Architecture: $(dpkg-deb -f "$deb" Architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for gl in libgl1 libegl1 libgles2; do
    echo "$depends" | tr ',' '\n' | sed 's/ //g; s/(.*//' | grep -qxF $gl || fail "Depends does not name $gl"
done
echo "$depends" | grep -q 'libsdl2-2.0-0 (>=' || fail "Depends has no versioned libsdl2-2.0-0: dpkg-shlibdeps' work"
file "$(dpkg-deb --fsys-tarfile "$deb" | tar -x -O ./usr/games/kize > "$work/kize"; echo "$work/kize")" |
    grep -q 'ARM aarch64' || fail "the game in the package is not an arm64 program"

lintian --fail-on error,warning --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports errors or warnings on $(basename "$deb")"; }
echo "lintian: no error or warning"

# Every dependency, and theirs, from Debian 12's arm64 index alone.
source "$source_dir/scripts/lib/machine-cache.sh"
apt_dir="$(machine_cache_root)/arm64-apt"
source "$source_dir/packaging/arm64/apt.sh"
apt-get "${apt[@]}" -s install "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install it"; }
grep -q '^Inst libsdl2-2.0-0 ' "$work/apt.log" || { cat "$work/apt.log"; fail "apt would not install libsdl2"; }
echo "apt-get -s: $(grep -c '^Inst ' "$work/apt.log") packages would be installed with it"

# The same files as the amd64 package, made from this build's own CPack configuration.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/amd64" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
list() { dpkg-deb -c "$1" | awk '{print $1, $NF}' | sort; }
list "$work"/amd64/kize_*_amd64.deb >"$work/amd64.list"
list "$deb" >"$work/arm64.list"
diff "$work/amd64.list" "$work/arm64.list" || fail "the arm64 package's files differ from the amd64 package's"
echo "the same $(wc -l <"$work/arm64.list") entries as the amd64 package"
