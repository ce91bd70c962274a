#!/usr/bin/env bash
# Installs the Debian packages that KIZE needs to build, test and benchmark, only those missing.
set -euo pipefail

packages=(
    # toolchain
    g++ make cmake pkg-config
    # the platform layer: window, OpenGL loader, PNG, MP3, GIF
    libsdl2-dev libepoxy-dev libspng-dev libstb-dev libmpg123-dev libgif-dev
    # Xlib, for the handlers that end the game cleanly when the display is lost
    libx11-dev
    # OpenGL at run time (Mesa, including its software renderer)
    libgl1 libglx-mesa0 libgl1-mesa-dri
    # tests: GoogleTest, a virtual X server, X events and window queries
    libgtest-dev libgmock-dev xvfb xauth xdotool x11-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing Debian packages: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
else
    echo "setup: all Debian packages present"
fi
