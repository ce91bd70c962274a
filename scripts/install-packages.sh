#!/usr/bin/env bash
# Installs the Debian packages KIZE needs, only those missing, by group:
#   build    compiler, CMake and the platform layer's libraries, OpenGL at run time: enough to
#            build and play the game (scripts/play.sh)
#   package  build, and what makes the Debian package (scripts/package.sh)
#   web      the browser build: emscripten, node and Python's file server (scripts/web.sh)
#   test     build, package and web, and what the test suite runs them with
#   bench    what the benchmark programs need beyond build (a virtual X server to run in)
#   scripts/install-packages.sh [build] [package] [web] [test] [bench]     (no argument: all)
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
package=(
    # CPack's .deb: dependencies from the binary (dpkg-shlibdeps), ELF detection (file)
    dpkg-dev file
)
web=(
    # CMake drives emscripten; stb_image comes from the system as on the desktop
    make cmake libstb-dev
    # the compiler, node for the build's own tools, python3 to serve the page
    emscripten nodejs python3
)
test=(
    # GoogleTest, a virtual X server, X events, window queries, Xlib for the test harness
    libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils libx11-dev
    # a window manager under Xvfb, for what needs one: minimizing, fullscreen and back
    openbox
    # the tree's code style
    clang-format
    # packaging: Debian's package checks, the manual page renderer, the desktop-file and
    # AppStream validators, a fresh root
    lintian man-db groff-base desktop-file-utils appstream debootstrap
    # the web build's tests in a headless browser
    chromium chromium-driver python3-selenium
)
bench=(
    xvfb xauth
)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build package web test bench)
packages=()
for g in "${groups[@]}"; do
    case "$g" in
        build) packages+=("${build[@]}") ;;
        package) packages+=("${build[@]}" "${package[@]}") ;;
        web) packages+=("${web[@]}") ;;
        test) packages+=("${build[@]}" "${package[@]}" "${web[@]}" "${test[@]}") ;;
        bench) packages+=("${build[@]}" "${bench[@]}") ;;
        *) echo "install-packages: unknown group '$g' (build, package, web, test or bench)" >&2; exit 2 ;;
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
