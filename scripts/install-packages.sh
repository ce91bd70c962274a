#!/usr/bin/env bash
# Installs the Debian packages KIZE needs, only those missing, by group:
#   build   compiler, CMake and the platform layer's libraries, OpenGL at run time: enough to
#           build and play the game
#   test    GoogleTest, a virtual X server, X events and window queries: the test suite
#   bench   what the benchmark programs need beyond build (a virtual X server to run in)
#   scripts/install-packages.sh [build] [test] [bench]     (no argument: all three)
set -euo pipefail

build=(
    # toolchain
    g++ make cmake pkg-config
    # the platform layer: window, OpenGL loader, PNG, MP3, GIF
    libsdl2-dev libepoxy-dev libspng-dev libstb-dev libmpg123-dev libgif-dev
    # Xlib, for the handlers that end the game cleanly when the display is lost
    libx11-dev
    # OpenGL at run time (Mesa, including its software renderer)
    libgl1 libglx-mesa0 libgl1-mesa-dri
)
test=(
    # GoogleTest, a virtual X server, X events, window queries, Xlib for the test harness
    libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils libx11-dev
    # a window manager under Xvfb, for what needs one: minimizing, fullscreen and back
    openbox
    # the tree's code style
    clang-format
    # packaging: the .deb's dependencies, the desktop-file and AppStream validators, a fresh root
    dpkg-dev desktop-file-utils appstream debootstrap
    # the web build and its tests in a headless browser
    emscripten chromium chromium-driver python3-selenium
)
bench=(
    xvfb xauth
)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build test bench)
packages=()
for g in "${groups[@]}"; do
    case "$g" in
        build) packages+=("${build[@]}") ;;
        test) packages+=("${build[@]}" "${test[@]}") ;;
        bench) packages+=("${build[@]}" "${bench[@]}") ;;
        *) echo "install-packages: unknown group '$g' (build, test or bench)" >&2; exit 2 ;;
    esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing Debian packages: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "setup: all Debian packages present"
fi
