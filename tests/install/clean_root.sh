#!/usr/bin/env bash
# The Debian package as a user meets it: the release package (scripts/package.sh), checked by
# lintian as Debian checks its own, installed with apt into a fresh minimal Debian root, started
# there by a player under X as the desktop entry starts it until the title screen shows, then
# removed again.
#   clean_root.sh <folder of the .deb> <work dir> <title_check program>
# Environment: KIZE_VERSION and KIZE_APP_ID (from CMake), DISPLAY (an X server whose socket is in
# /tmp/.X11-unix), KIZE_DEBIAN_MIRROR (default http://deb.debian.org/debian), KIZE_DEBIAN_SUITE (the
# root's suite: bookworm, the default, or trixie; in any other than bookworm the package's own
# checks, which do not depend on the root, are left to the bookworm run).
#
# The root is a copy of a minimal Debian root (debootstrap minbase) kept once per machine and
# keyed by the index it was made from (debian_root.sh); the copy is removed afterwards, and the
# packages apt downloaded into it are kept beside the root for the next copy. The game in the root
# talks to the caller's X server through its socket, bind-mounted into the root, so the root gets
# only what the package itself pulls in. Making a root needs root privileges; without
# them only the package's fields, contents, dependencies, lintian's verdict and the manual page
# are checked, the script says so, and it exits 77 (reported by CTest as skipped, never as passed).
set -euo pipefail

packages=$(realpath "$1")
mkdir -p "$2"
work=$(realpath "$2")
title_check=$(realpath "$3")
: "${KIZE_VERSION:?}" "${KIZE_APP_ID:?}"
mirror=${KIZE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
suite=${KIZE_DEBIAN_SUITE:-bookworm}

started=$(date +%s)
phase() { echo "== $(($(date +%s) - started)) s: $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# --- the package: file name, fields, contents, dependencies -------------------------------------
arch=$(dpkg --print-architecture)
shopt -s nullglob
debs=("$packages"/*_"$arch".deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb, found: ${debs[*]:-none}"
deb=${debs[0]}
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(basename "$deb")" = "kize_${KIZE_VERSION}_${arch}.deb" ] || fail "package file named $(basename "$deb")"
[ "$(field Package)" = kize ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$KIZE_VERSION" ] || fail "Version: $(field Version), not $KIZE_VERSION"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Description | wc -l)" -ge 2 ] || fail "Description has no long text: $(field Description)"
depends=$(field Depends)
echo "Depends: $depends"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
expected=(/usr/games/kize "/usr/share/applications/$KIZE_APP_ID.desktop" "/usr/share/metainfo/$KIZE_APP_ID.metainfo.xml"
          /usr/share/man/man6/kize.6.gz /usr/share/doc/kize/README.md /usr/share/doc/kize/changelog.gz
          /usr/share/doc/kize/copyright)
for size in 16 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$KIZE_APP_ID.png"); done
for path in "${expected[@]}"; do grep -qxF "$path" "$work/contents" || fail "the package lacks $path"; done
if grep -E '^/usr/(lib|include)/.' "$work/contents"; then fail "the package carries library files"; fi
if grep -E '^/usr/bin/.' "$work/contents"; then fail "the package puts a program in /usr/bin, not /usr/games"; fi

# Every shared library the game links comes from a package that Depends names (dpkg-shlibdeps'
# work), and OpenGL, which is opened at run time, is named too.
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | grep -v '^$' | sort -u)
mkdir -p "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for soname in $(objdump -p "$work/unpacked/usr/games/kize" | awk '$1 == "NEEDED" {print $2}'); do
    owner=$(dpkg -S "*/$triplet/$soname" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || fail "no installed package holds $soname"
    echo "$names" | grep -qxF "$owner" || fail "kize links $soname from $owner, which Depends does not name"
done
echo "$names" | grep -qxF libgl1 || fail "Depends does not name libgl1"
phase "package checked: $(basename "$deb"), $(wc -l <"$work/contents") entries"

# Debian's own checks: any error or warning fails (informational tags are shown, not counted).
if [ "$suite" = bookworm ]; then
lintian --fail-on error,warning --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports errors or warnings on $(basename "$deb")"; }
grep -v 'running with root privileges' "$work/lintian.log" || true
# The manual page as man shows it: no warning from man or groff.
man_warnings=$(MANWIDTH=80 man --warnings -l "$work/unpacked/usr/share/man/man6/kize.6.gz" 2>&1 >/dev/null) ||
    fail "man cannot show the manual page: $man_warnings"
[ -z "$man_warnings" ] || fail "the manual page renders with warnings: $man_warnings"
phase "lintian passed; the manual page renders without warnings"
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the clean-root install needs root (debootstrap, chroot, mount); only the package" \
         "contents and dependencies were checked." >&2
    exit 77
fi

# --- a fresh Debian root --------------------------------------------------------------------------
root="$work/root"
game=""
source "$(dirname "$0")/root_copy.sh"
cleanup() {
    if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then kill "$game"; wait "$game" 2>/dev/null || true; fi
    remove_root || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
remove_root || fail "cannot clear the old root"

phase "a fresh root: a copy of the kept debootstrap --variant=minbase $suite root from $mirror"
kept=$(bash "$(dirname "$0")/debian_root.sh" "$suite" "$mirror") || fail "no Debian root could be made"
copy_root "$kept"
installed() { in_root dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' | sort -u; }

phase "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -q >"$work/apt-update.log" 2>&1 || { cat "$work/apt-update.log"; fail "apt-get update in the root"; }
installed >"$work/before"
in_root apt-get install -y -q "/tmp/$(basename "$deb")" >"$work/apt-install.log" 2>&1 ||
    { cat "$work/apt-install.log"; fail "apt-get install of the package"; }
installed >"$work/after"
comm -13 "$work/before" "$work/after" >"$work/new"
grep -qxF kize "$work/new" || fail "kize is not installed"

# apt pulled in exactly what the package declares: each declared dependency (or one of its
# alternatives) is installed, itself or as a package that provides it (Debian 13 renamed libraries
# whose ABI took a 64-bit time_t: libmpg123-0t64 provides libmpg123-0), and every newly installed
# package is in their dependency closure.
in_root dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Provides}\n' | awk -F '\t' '$1 == "installed" {
    print $2, $2; n = split($3, p, ",")
    for (i = 1; i <= n; i++) { sub(/\(.*\)/, "", p[i]); gsub(/ /, "", p[i]); if (p[i] != "") print p[i], $2 }
}' >"$work/provided"  # NAME PACKAGE: every installed package by its name, and by each name it provides
provider() { awk -v n="$1" '$1 == n {print $2; exit}' "$work/provided"; }
echo "$depends" | tr ',' '\n' | while read -r group; do
    ok=0
    for alt in $(echo "$group" | tr '|' '\n' | sed 's/(.*)//; s/ //g'); do [ -n "$(provider "$alt")" ] && ok=1; done
    [ $ok -eq 1 ] || fail "declared dependency '$group' is not installed"
done
real_names=$(for name in $names; do provider "$name"; done | sort -u)
# shellcheck disable=SC2086
in_root apt-cache depends --recurse --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances $real_names |
    grep -v '^ ' | tr -d '<>' | sort -u >"$work/closure"
stray=$(grep -vxF kize "$work/new" | grep -vxF -f "$work/closure" || true)
[ -z "$stray" ] || fail "apt installed packages outside the declared dependencies: $stray"
phase "installed kize and $(($(wc -l <"$work/new") - 1)) packages it depends on"

# --- the installed game, started as a player's desktop starts it ------------------------------
# The desktop entry's command, found on the PATH a player's login gets (Debian's /etc/profile puts
# /usr/games there for every user but root).
entry="$root/usr/share/applications/$KIZE_APP_ID.desktop"
[ -f "$entry" ] || fail "the desktop entry is not installed in the root"
command=$(sed -n 's/^Exec=//p' "$entry")
[ -f "$root/usr/share/man/man6/kize.6.gz" ] || fail "the manual page is not installed in the root"
in_root useradd --create-home player
uid=$(in_root id -u player)
gid=$(in_root id -g player)
as_player() {
    chroot --userspec="$uid:$gid" "$root" /usr/bin/env -i HOME=/home/player LANG=C.UTF-8 "$@"
}
resolved=$(as_player sh -lc "command -v $command") || true
[ "$resolved" = /usr/games/kize ] ||
    fail "the desktop entry's Exec=$command starts '${resolved:-nothing}' for a player, not /usr/games/kize"
in_root dpkg -L kize >"$work/files"
phase "starting Exec=$command as a player in the root on $DISPLAY"
as_player DISPLAY="$DISPLAY" sh -lc 'cd && exec "$0"' "$command" >"$work/game.out" 2>&1 &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^KIZE$' 2>/dev/null | head -n1) || true
[ -n "$window" ] || { cat "$work/game.out"; fail "no window titled KIZE appeared"; }
xdotool windowfocus --sync "$window" mousemove --window "$window" 400 225
xdotool key F12  # the game's own screenshot of the title frame (the key also starts play)
for _ in $(seq 1 600); do  # hang guard: 60 s
    grep -q "Screenshot taken successfully" "$work/game.out" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
shot="$root/home/player/screenshot000.png"
grep -q "Screenshot taken successfully" "$work/game.out" || { cat "$work/game.out"; fail "the game took no screenshot"; }
"$title_check" "$shot" || { cp "$shot" "$work/"; fail "the title screen is not right"; }
cp "$shot" "$work/title-in-root.png"
xdotool key --window "$window" Escape
for _ in $(seq 1 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done  # hang guard: 30 s
if kill -0 "$game" 2>/dev/null; then fail "the game did not close on Escape"; fi
wait "$game" || fail "the game exited with status $?"
game=""

# --- removal -------------------------------------------------------------------------------------
phase "apt-get remove --purge kize"
in_root apt-get remove --purge -y -q kize >"$work/apt-remove.log" 2>&1 || { cat "$work/apt-remove.log"; fail "removal"; }
if in_root dpkg-query -W -f='${db:Status-Status}\n' kize 2>/dev/null | grep -qv '^not-installed$'; then
    fail "dpkg still knows kize: $(in_root dpkg-query -W -f='${db:Status-Status}' kize)"
fi
left=()
while read -r path; do
    [ -e "$root$path" ] || [ -L "$root$path" ] || continue
    # A folder that another package shares may stay; anything else of kize's must be gone.
    if [ -d "$root$path" ] && [ ! -L "$root$path" ] && in_root dpkg -S "$path" >/dev/null 2>&1; then continue; fi
    left+=("$path")
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "left after removal: ${left[*]}"
phase "removed: none of the $(wc -l <"$work/files") paths kize installed is left"
echo "clean-root install, start and removal passed in $(($(date +%s) - started)) s"
