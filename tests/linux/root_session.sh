#!/usr/bin/env bash
# One session in a fresh Debian root for the games a player of another Linux runs, then the
# checks of linux_test.cpp on them there:
#   bookworm  a minimal Debian 12 holding only libc, Mesa's OpenGL and EGL and the X client
#             libraries SDL opens: no SDL2, libspng, libmpg123, giflib or libepoxy; the tarball
#   sid       Debian's development suite, whose libSDL2 is sdl2-compat over SDL 3: the .deb
#             installed with apt, and the tarball on its own SDL and on the root's (SDL_DYNAMIC_API)
# The tarball is unpacked by the root's player into a folder whose path has a space, put in the
# player's menu by README.txt's own commands, and started as that menu entry says.
#   root_session.sh SUITE WORK_DIR LINUX_DIR DEB_DIR LINUX_TESTS [gtest arguments...]
# Environment: DISPLAY (an X server whose socket is in /tmp/.X11-unix), KIZE_DEBIAN_MIRROR.
# The roots are kept once per machine (tests/install/debian_root.sh); the session works on a copy,
# removed afterwards. It needs root (debootstrap, chroot, mount): without, it exits 77 (skipped).
set -euo pipefail
suite="$1"
mkdir -p "$2"
work=$(realpath "$2")
linux_dir=$(realpath "$3")
deb_dir=$(realpath "$4")
tests=$(realpath "$5")
shift 5
mirror=${KIZE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
here=$(dirname "$(realpath "$0")")

started=$(date +%s)
phase() { echo "== $(($(date +%s) - started)) s: $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

shopt -s nullglob
tarballs=("$linux_dir"/kize-*-linux-x86_64.tar.gz)
debs=("$deb_dir"/kize_*_amd64.deb)
shopt -u nullglob
[ ${#tarballs[@]} -eq 1 ] || fail "expected one tarball in $linux_dir, found: ${tarballs[*]:-none}"
tarball=${tarballs[0]}
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: a Debian root needs root (debootstrap, chroot, mount)" >&2
    exit 77
fi

root="$work/root"
# The games' working folders: the same path inside the root as outside (bind-mounted), so that
# what a game logs (its screenshots' paths) names the file for the test too.
runs="$work/runs"
source "$here/../install/root_copy.sh"
root_extra_mounts=("${runs#/}")
trap 'remove_root || true' EXIT
trap 'exit 1' INT TERM HUP
remove_root || fail "cannot clear the old root"

# What the root holds beyond debootstrap's minimal system, installed once into the kept root.
case "$suite" in
    # libc is there; Mesa's OpenGL (GLX) and EGL, and the X client libraries SDL opens.
    bookworm) extra=(libgl1 libglx-mesa0 libgl1-mesa-dri libegl1 libegl-mesa0
                     libx11-6 libxext6 libxcursor1 libxi6 libxfixes3 libxrandr2 libxss1) ;;
    # What the package depends on (the first of each set of alternatives): apt then installs it alone.
    sid) [ ${#debs[@]} -eq 1 ] || fail "expected one .deb in $deb_dir, found: ${debs[*]:-none}"
         mapfile -t extra < <(dpkg-deb -f "${debs[0]}" Depends | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/ //g' | grep -v '^$') ;;
    *) fail "no session for suite '$suite' (bookworm or sid)" ;;
esac
phase "a fresh root: a copy of the kept debootstrap --variant=minbase $suite root with ${extra[*]}"
kept=$(bash "$here/../install/debian_root_with.sh" "$suite" "$mirror" "${extra[@]}") || fail "no $suite root could be made"
copy_root "$kept"
# The kept root's lists are as old as its index; sid's may be past its Valid-Until by then.
apt=(apt-get -q -o Acquire::Check-Valid-Until=false)
installed() { in_root dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}'; }

gtest_filter=
case "$suite" in
    bookworm)
        for package in libsdl2-2.0-0 libspng0 libmpg123-0 libgif7 libepoxy0; do
            ! installed | grep -qxF "$package" || fail "the root holds $package: the tarball must not need it"
        done
        # apt itself and Mesa's llvmpipe (through LLVM) need libstdc++6; the game does not
        # (linux_binary checks that it asks for no GLIBCXX or CXXABI symbol).
        phase "the root holds libc, Mesa and the X libraries; no SDL2, libspng, libmpg123, giflib or libepoxy"
        gtest_filter='Bookworm.*'
        ;;
    sid)
        deb=${debs[0]}
        cp "$deb" "$root/tmp/"
        in_root "${apt[@]}" install -y "/tmp/$(basename "$deb")" >"$work/apt-install.log" 2>&1 ||
            { cat "$work/apt-install.log"; fail "apt-get install of the package"; }
        installed | grep -qxF kize || fail "kize is not installed"
        sdl2=$(in_root dpkg-query -W -f='${source:Package} ${Version}' libsdl2-2.0-0) || fail "no libsdl2-2.0-0 in the root"
        sdl3=$(in_root dpkg-query -W -f='${Version}' libsdl3-0 2>/dev/null) || true
        case "$sdl2" in
            sdl2-compat*) ;;
            *) fail "the root's libsdl2-2.0-0 comes from '$sdl2', not sdl2-compat" ;;
        esac
        phase "installed $(basename "$deb"); libsdl2-2.0-0 is $sdl2, over libsdl3-0 ${sdl3:-(none)}"
        system_sdl=/usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0
        [ -e "$root$system_sdl" ] || fail "the root has no $system_sdl"
        export KIZE_DEB_GAME=/usr/games/kize KIZE_SYSTEM_SDL=$system_sdl
        gtest_filter='Games/Sid.*'
        ;;
esac

# --- the tarball, as a player unpacks it and puts it in the menu ----------------------------------
in_root useradd --create-home player
uid=$(in_root id -u player)
gid=$(in_root id -g player)
as_player() { chroot --userspec="$uid:$gid" "$root" /usr/bin/env -i HOME=/home/player LANG=C.UTF-8 PATH=/usr/bin:/bin "$@"; }
cp "$tarball" "$root/tmp/"
as_player sh -c 'mkdir -p "$HOME/My Games" && tar -xzf "$0" -C "$HOME/My Games"' "/tmp/$(basename "$tarball")" ||
    fail "the player cannot unpack the tarball"
folder=$(as_player sh -c 'cd "$HOME/My Games" && echo "$PWD/"kize-*') || fail "no kize-* folder in the tarball"
[ -x "$root$folder/kize" ] || fail "no kize program in $folder"
# README.txt's commands for the menu, word for word, in the unpacked folder.
commands=$(sed -n 's/^  \$ //p' "$root$folder/README.txt" | grep -v '^\./kize$')
[ -n "$commands" ] || fail "README.txt shows no commands for the menu"
as_player sh -ec 'cd "$0" && eval "$1"' "$folder" "$commands" || fail "README.txt's menu commands failed: $commands"
entry="$root/home/player/.local/share/applications/org.kize.Kize.desktop"
[ -f "$entry" ] || fail "README.txt's commands put no menu entry in ~/.local/share/applications"
[ -f "$root/home/player/.local/share/icons/hicolor/256x256/apps/org.kize.Kize.png" ] || fail "no icon in ~/.local/share/icons"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
game=$(echo "$exec_line" | sed 's/^"\(.*\)"$/\1/')
[ "$game" = "$folder/kize" ] || fail "the menu entry starts '$exec_line', not the unpacked $folder/kize"
phase "the player unpacked the tarball into '$folder' and put it in the menu: Exec=$exec_line"

rm -rf "$runs"
mkdir -p "$runs" "$root$runs"
chown "$uid:$gid" "$runs"
mount --bind "$runs" "$root$runs"
export KIZE_ROOT="$root" KIZE_ROOT_USER="$uid:$gid" KIZE_ROOT_RUNS="$runs" KIZE_TARBALL_GAME="$game"
"$tests" --gtest_filter="$gtest_filter" "$@" || fail "the games in the $suite root"
phase "the $suite session passed"
