#!/usr/bin/env bash
# Installs the Debian packages KIZE needs, only those missing, by group:
#   build    compiler, CMake and the platform layer's libraries, OpenGL at run time: enough to
#            build and play the game (scripts/play.sh)
#   package  build, and what makes the Debian package (scripts/package.sh)
#   web      the browser build: emscripten, node and Python's file server (scripts/web.sh)
#   windows  build, and the Windows build: the MinGW-w64 cross compilers, zlib for MinGW, what
#            fetches Debian's source packages and builds them (scripts/windows.sh), and Wine
#   arm64    package, and the arm64 build: Debian's cross compiler, and what fetches and unpacks
#            Debian's arm64 packages (scripts/arm64.sh)
#   linux    build, and the portable Linux game (scripts/linux.sh): what fetches Debian's source
#            packages and builds them, and the headers of every library SDL opens at run time
#   test     build, package, web, windows, arm64 and linux, and what the test suite runs them with
#   bench    what the benchmark programs need beyond build (a virtual X server to run in)
#   scripts/install-packages.sh [build] [package] [web] [windows] [arm64] [linux] [test] [bench]   (no argument: all)
#   scripts/install-packages.sh --list GROUP...     prints the groups' packages, installs nothing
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
windows=(
    # the cross compilers (the posix thread model, for std::thread and std::mutex), zlib for libspng
    make cmake g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    libz-mingw-w64-dev
    # apt-get source: dpkg-source unpacks and checks the packages; apt checks the indexes' signatures
    dpkg-dev gpgv debian-archive-keyring xz-utils
    # libepoxy builds with meson; python3 packs the zip; Wine runs the tests (64-bit only)
    meson ninja-build pkg-config python3 unzip wine wine64
)
arm64=(
    # the cross compiler (its binutils give dpkg-shlibdeps the arm64 objdump); apt checks the
    # indexes' signatures with Debian's keyring
    g++-aarch64-linux-gnu dpkg-dev gpgv debian-archive-keyring
)
linux=(
    # apt-get source and dpkg-source, as for the Windows libraries; libepoxy builds with meson;
    # python3 packs the tarball
    make cmake dpkg-dev gpgv debian-archive-keyring xz-utils meson ninja-build pkg-config python3
    # SDL's drivers, each opened at run time: X11 and its extensions, Wayland with libdecor and
    # xkbcommon, EGL and OpenGL (ES), PulseAudio, PipeWire, ALSA, udev (pads), D-Bus
    libx11-dev libxext-dev libxcursor-dev libxi-dev libxfixes-dev libxrandr-dev libxss-dev
    libwayland-dev libwayland-bin libxkbcommon-dev libdecor-0-dev libegl-dev libgl-dev libgles-dev
    libpulse-dev libpipewire-0.3-dev libasound2-dev libudev-dev libdbus-1-dev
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
    # the web build's tests in a headless browser; the page's JavaScript linter
    chromium chromium-driver python3-selenium eslint
    # ESLint's default output format needs these, which Debian's eslint only recommends
    node-chalk node-strip-ansi node-text-table
    # the display's scale: X resources (xrdb), a Wayland compositor
    x11-xserver-utils weston
    # libdecor's cairo plugin, which libdecor only recommends: the Wayland tests run the window
    # with the decorations a player's desktop draws around it, not the bare one
    libdecor-0-plugin-1-cairo
    # the page in WebKit, Safari's engine (WebKitGTK's WebDriver and its MiniBrowser)
    webkit2gtk-driver
    # qemu runs the arm64 build's game
    qemu-user-static
    # the compiler cache of the suite's ordinary builds (scripts/lib/compiler-cache.sh)
    ccache
)
bench=(
    xvfb xauth
)

list=no
if [ "${1:-}" = --list ]; then list=yes; shift; fi
groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build package web windows arm64 linux test bench)
packages=()
for g in "${groups[@]}"; do
    case "$g" in
        build) packages+=("${build[@]}") ;;
        package) packages+=("${build[@]}" "${package[@]}") ;;
        web) packages+=("${web[@]}") ;;
        windows) packages+=("${build[@]}" "${windows[@]}") ;;  # the cross build runs tools of a native one
        arm64) packages+=("${build[@]}" "${package[@]}" "${arm64[@]}") ;;
        linux) packages+=("${build[@]}" "${linux[@]}") ;;
        test) packages+=("${build[@]}" "${package[@]}" "${web[@]}" "${windows[@]}" "${arm64[@]}" "${linux[@]}"
                         "${test[@]}") ;;
        bench) packages+=("${build[@]}" "${bench[@]}") ;;
        *) echo "install-packages: unknown group '$g' (build, package, web, windows, arm64, linux, test or bench)" >&2; exit 2 ;;
    esac
done
if [ "$list" = yes ]; then
    printf '%s\n' "${packages[@]}" | sort -u
    exit 0
fi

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
