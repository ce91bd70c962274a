#!/usr/bin/env bash
# The portable Linux game (scripts/linux.sh --bundle) is one program that needs only what every
# desktop has: its kize asks the dynamic loader for no library but glibc's own (and libX11), for
# no glibc symbol newer than the floor, and for no symbol of GCC's C++ runtime; the tarball holds
# exactly the game, LICENSE (naming every library linked in), README.txt, the menu entry and icons,
# every entry owned by root and dated alike.
#   binary_check.sh LINUX_DIR VERSION APP_ID
set -euo pipefail
dir="$1" version="$2" app_id="$3"
floor=2.34
fail() { echo "FAIL: $*" >&2; failed=1; }
failed=0
tarball="$dir/kize-$version-linux-x86_64.tar.gz"
[ -f "$tarball" ] || { echo "FAIL: no $tarball" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$tarball" -C "$work"
game="$work/kize-$version/kize"
[ -x "$game" ] || { echo "FAIL: the tarball has no executable kize-$version/kize" >&2; exit 1; }

# --- what the program asks of the system ------------------------------------------------------------
allowed='^(libc\.so\.6|libm\.so\.6|libdl\.so\.2|libpthread\.so\.0|librt\.so\.1|ld-linux-x86-64\.so\.2|libX11\.so\.6)$'
needed=$(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "NEEDED: $(echo "$needed" | tr '\n' ' ')"
[ -n "$needed" ] || fail "readelf lists no library at all"
stray=$(echo "$needed" | grep -Ev "$allowed" || true)
[ -z "$stray" ] || fail "kize needs libraries beyond glibc's and libX11: $stray"
interpreter=$(readelf -l "$game" | sed -n 's/.*Requesting program interpreter: \(.*\)]/\1/p')
[ "$interpreter" = /lib64/ld-linux-x86-64.so.2 ] || fail "the program interpreter is '$interpreter'"

versions=$(readelf -V -W "$game" | grep -o 'Name: [A-Z_]*[0-9.]*' | sed 's/Name: //' | sort -u)
glibc=$(echo "$versions" | sed -n 's/^GLIBC_\([0-9.]*\)$/\1/p' | sort -V)
newest=$(echo "$glibc" | tail -n1)
echo "glibc symbol versions: $(echo "$glibc" | tr '\n' ' ')(newest $newest, floor $floor)"
[ -n "$newest" ] || fail "no GLIBC_ symbol version found: readelf -V gave nothing to check"
[ "$(printf '%s\n%s\n' "$newest" "$floor" | sort -V | tail -n1)" = "$floor" ] ||
    fail "kize asks for GLIBC_$newest, newer than the floor GLIBC_$floor: $(readelf -W --dyn-syms "$game" | grep "GLIBC_$newest" | awk '{print $8}' | tr '\n' ' ')"
cxx=$(echo "$versions" | grep -E '^(GLIBCXX|CXXABI)_' || true)
[ -z "$cxx" ] || fail "kize asks for GCC's shared C++ runtime: $(echo "$cxx" | tr '\n' ' ')"
# The libraries linked in are really there: SDL's dynamic API entry and the other libraries' code.
strings -a "$game" >"$work/strings"  # (into a file: grep -q would end a pipe early)
grep -q 'SDL_DYNAMIC_API' "$work/strings" || fail "kize holds no SDL dynamic API (SDL_DYNAMIC_API)"
for soname in libX11.so.6 libwayland-client.so.0 libdecor-0.so.0 libpulse-simple.so.0 libpipewire-0.3.so.0 \
    libasound.so.2 libudev.so.1 libGL.so.1 libEGL.so.1; do
    grep -qxF "$soname" "$work/strings" || fail "kize does not name $soname, which SDL or libepoxy should open at run time"
done

# --- the tarball ---------------------------------------------------------------------------------------
expected="kize-$version/
kize-$version/LICENSE
kize-$version/README.txt
kize-$version/kize
kize-$version/share/
kize-$version/share/applications/
kize-$version/share/applications/$app_id.desktop
kize-$version/share/icons/"
for size in 16 32 48 64 128 256; do
    expected+="
kize-$version/share/icons/hicolor/
kize-$version/share/icons/hicolor/${size}x${size}/
kize-$version/share/icons/hicolor/${size}x${size}/apps/
kize-$version/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
listed=$(tar -tzf "$tarball")
[ "$(echo "$listed" | sort)" = "$(echo "$expected" | sort -u)" ] ||
    fail "the tarball holds: $(diff <(echo "$listed" | sort) <(echo "$expected" | sort -u) | grep '^[<>]' | tr '\n' ' ')"
[ "$(echo "$listed")" = "$(echo "$listed" | LC_ALL=C sort)" ] || fail "the tarball's entries are not sorted"
owners=$(tar -tvzf "$tarball" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "entries owned by $owners, not root/root"
times=$(tar -tvzf "$tarball" --full-time | awk '{print $4 " " $5}' | sort -u | wc -l)
[ "$times" -eq 1 ] || fail "the entries carry $times different times, not one"
modes=$(tar -tvzf "$tarball" | awk '{print $1 " " $6}' | grep -Ev '^(drwxr-xr-x .*/|-rwxr-xr-x .*/kize|-rw-r--r-- .*)$' || true)
[ -z "$modes" ] || fail "entries with unexpected permissions: $modes"
[ "$(od -An -tx1 -j4 -N4 "$tarball" | tr -d ' ')" = 00000000 ] || fail "the gzip header records a time"

license="$work/kize-$version/LICENSE"
grep -q '^MIT License' "$license" || fail "LICENSE does not start with the game's own"
for pin in libsdl2= libspng= mpg123= giflib= libepoxy= zlib=; do
    grep -q "^  $pin" "$license" || fail "LICENSE does not name ${pin%=}"
done
for section in sdl2 zlib spng mpg123 giflib epoxy; do
    grep -q "^==== $section: " "$license" || fail "LICENSE lacks $section's licence"
done
grep -q 'GCC' "$license" || fail "LICENSE does not name GCC's runtime"
grep -q 'glibc 2.34' "$work/kize-$version/README.txt" || fail "README.txt does not tell the glibc floor"
desktop-file-validate "$work/kize-$version/share/applications/$app_id.desktop" || fail "the menu entry is not valid"

[ $failed -eq 0 ] && echo "the portable game and its tarball are as a player needs them"
exit $failed
