#!/usr/bin/env bash
# Builds the desktop back end's libraries for the portable Linux game, static and position
# independent, from the source packages Debian 12 ships, as scripts/lib/debian-sources.sh pins and
# fetches them (SOURCES, the machine's copy, which is only read): SDL2, libspng over zlib,
# libmpg123, giflib and libepoxy. Every library a desktop may or may not have (X11, Wayland and
# libdecor, PulseAudio, PipeWire, ALSA, udev, D-Bus, OpenGL) is opened at run time, never linked:
# the build stops if SDL's configuration would leave one of its drivers out, or link one in.
# Each library's licence is installed into DIR/prefix/share/licenses/NAME for the tarball's LICENSE.
#   packaging/linux/libraries.sh SOURCES DIR      installs into DIR/prefix
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: packaging/linux/libraries.sh SOURCES DIR" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib/debian-sources.sh"
sources="$(cd "$1" && pwd)/src"
mkdir -p "$2"
dir="$(cd "$2" && pwd)"
prefix="$dir/prefix"
build="$dir/build"
jobs=$(nproc)
rm -rf "$prefix" "$build"
mkdir -p "$prefix" "$build"
# pkg-config answers for the libraries built here; the system's own only for headers of what is
# opened at run time (SDL asks for them).
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
# The objects name their sources as NAME/..., not as this machine's folders.
flags() { echo "-O2 -fPIC -ffile-prefix-map=$sources/$1=$1 -ffile-prefix-map=$build/$1=$1"; }
# The sources are the machine's and only read: a library whose build writes into its folder is built in a copy.
licence() { install -D -m 644 "$sources/$1/$2" "$prefix/share/licenses/$1/$(basename "$2")"; }
say() { echo "linux-libraries: $*" >&2; }

cmake_build() {  # cmake_build NAME [cmake options]: configure, build and install into the prefix
    local name="$1"
    shift
    CFLAGS="$(flags "$name")" cmake -S "$sources/$name" -B "$build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@"
    cmake --build "$build/$name" -j"$jobs"
    cmake --install "$build/$name"
}

# --- SDL2: every driver a desktop may need, each opened at run time --------------------------
cmake_build sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL_TEST=OFF \
    -DSDL_RENDER=OFF -DSDL_VULKAN=OFF -DSDL_KMSDRM=OFF -DSDL_RPI=OFF -DSDL_DIRECTFB=OFF -DSDL_OFFSCREEN=ON \
    -DSDL_X11=ON -DSDL_X11_SHARED=ON \
    -DSDL_WAYLAND=ON -DSDL_WAYLAND_SHARED=ON -DSDL_WAYLAND_LIBDECOR=ON -DSDL_WAYLAND_LIBDECOR_SHARED=ON \
    -DSDL_PULSEAUDIO=ON -DSDL_PULSEAUDIO_SHARED=ON -DSDL_PIPEWIRE=ON -DSDL_PIPEWIRE_SHARED=ON \
    -DSDL_ALSA=ON -DSDL_ALSA_SHARED=ON -DSDL_JACK=OFF -DSDL_SNDIO=OFF -DSDL_ESD=OFF -DSDL_ARTS=OFF \
    -DSDL_NAS=OFF -DSDL_FUSIONSOUND=OFF -DSDL_DISKAUDIO=ON -DSDL_DUMMYAUDIO=ON \
    -DSDL_LIBUDEV=ON -DSDL_DBUS=ON -DSDL_IBUS=OFF -DSDL_HIDAPI=ON -DSDL_HIDAPI_LIBUSB=OFF \
    -DSDL_OPENGL=ON -DSDL_OPENGLES=ON -DSDL_LIBSAMPLERATE=OFF -DSDL_CCACHE=OFF
# What SDL's configure found is its config header: each driver must be there, opened by soname
# (libudev and libdbus SDL always opens at run time where their headers were found).
config="$prefix/include/SDL2/SDL_config.h"
missing=()
for needed in SDL_VIDEO_DRIVER_X11_DYNAMIC SDL_VIDEO_DRIVER_X11_XCURSOR SDL_VIDEO_DRIVER_X11_XINPUT2 \
    SDL_VIDEO_DRIVER_X11_XRANDR SDL_VIDEO_DRIVER_X11_XFIXES \
    SDL_VIDEO_DRIVER_WAYLAND_DYNAMIC SDL_VIDEO_DRIVER_WAYLAND_DYNAMIC_EGL SDL_VIDEO_DRIVER_WAYLAND_DYNAMIC_CURSOR \
    SDL_VIDEO_DRIVER_WAYLAND_DYNAMIC_XKBCOMMON SDL_VIDEO_DRIVER_WAYLAND_DYNAMIC_LIBDECOR HAVE_LIBDECOR_H \
    SDL_VIDEO_OPENGL_GLX SDL_VIDEO_OPENGL_EGL SDL_VIDEO_OPENGL_ES2 \
    SDL_AUDIO_DRIVER_PULSEAUDIO_DYNAMIC SDL_AUDIO_DRIVER_PIPEWIRE_DYNAMIC SDL_AUDIO_DRIVER_ALSA_DYNAMIC \
    SDL_AUDIO_DRIVER_DISK SDL_AUDIO_DRIVER_DUMMY HAVE_LIBUDEV_H HAVE_DBUS_DBUS_H SDL_JOYSTICK_LINUX \
    SDL_JOYSTICK_HIDAPI; do
    grep -Eq "^#define $needed( |$)" "$config" || missing+=("$needed")
done
# The dynamic API stays on, so that SDL_DYNAMIC_API can put a newer SDL underneath.
grep -q ' T SDL_DYNAPI_entry$' <(nm "$prefix/lib/libSDL2.a" 2>/dev/null) || missing+=("its dynamic API")
if [ ${#missing[@]} -gt 0 ]; then
    echo "linux-libraries: SDL was configured without: ${missing[*]}" >&2
    echo "linux-libraries: install the portable build's -dev packages (scripts/install-packages.sh linux) and build again" >&2
    exit 1
fi
say "SDL's drivers: $(grep -E '^#define SDL_(VIDEO|AUDIO)_DRIVER_[A-Z0-9_]+ ' "$config" | awk '{print $2 "=" $3}' | tr '\n' ' ')"
licence sdl2 LICENSE.txt

# --- zlib, for libspng: its own configure, in a copy of its folder (its CMake file renames a
# header in the source folder) -----------------------------------------------------------------------
cp -a "$sources/zlib" "$build/zlib"
(cd "$build/zlib" && CFLAGS="$(flags zlib)" ./configure --static --prefix="$prefix" && make -j"$jobs" libz.a)
install -D -m 644 "$build/zlib/libz.a" "$prefix/lib/libz.a"
install -D -m 644 "$build/zlib/zlib.h" "$prefix/include/zlib.h"
install -D -m 644 "$build/zlib/zconf.h" "$prefix/include/zconf.h"
licence zlib LICENSE

# --- libspng -------------------------------------------------------------------------------------
# Its CMake file configures the static library only beside the shared one (SPNG_SHARED).
cmake_build spng -DSPNG_SHARED=ON -DSPNG_STATIC=ON -DBUILD_EXAMPLES=OFF -DZLIB_USE_STATIC_LIBS=ON \
    -DZLIB_ROOT="$prefix"
rm -f "$prefix"/lib/libspng.so* "$prefix"/lib/x86_64-linux-gnu/libspng.so* 2>/dev/null || true
licence spng LICENSE

# --- libmpg123 alone: neither the player nor its output library ---------------------------------
mkdir -p "$build/mpg123"
(cd "$build/mpg123" &&
    "$sources/mpg123/configure" --prefix="$prefix" --enable-static --disable-shared --with-pic \
        --disable-modules --with-audio=dummy --with-cpu=x86-64 CFLAGS="$(flags mpg123)" &&
    make -j"$jobs" src/libmpg123/libmpg123.la)
install -D -m 644 "$build/mpg123/src/libmpg123/.libs/libmpg123.a" "$prefix/lib/libmpg123.a"
install -D -m 644 "$build/mpg123/src/libmpg123/mpg123.h" "$prefix/include/mpg123.h"
install -D -m 644 "$sources/mpg123/src/libmpg123/fmt123.h" "$prefix/include/fmt123.h"
licence mpg123 COPYING

# --- giflib: its library only, from its own Makefile, in a copy of its folder --------------------
cp -a "$sources/giflib" "$build/giflib"
make -C "$build/giflib" -j"$jobs" libgif.a CFLAGS="$(flags giflib) -std=gnu99 -Wall"
install -D -m 644 "$build/giflib/libgif.a" "$prefix/lib/libgif.a"
install -D -m 644 "$build/giflib/gif_lib.h" "$prefix/include/gif_lib.h"
licence giflib COPYING

# --- libepoxy: GLX and EGL, both opened at run time -------------------------------------------------
CFLAGS="$(flags epoxy)" meson setup "$build/epoxy" "$sources/epoxy" --prefix="$prefix" --libdir=lib \
    --buildtype=release -Ddefault_library=static -Db_staticpic=true -Dtests=false -Ddocs=false \
    -Dglx=yes -Degl=yes -Dx11=true
ninja -C "$build/epoxy" install
licence epoxy COPYING

debian_sources_pins | sed 's/^[a-z0-9]*=//' >"$prefix/share/licenses/pins"

# Nothing shared is left for the game's link to pick up instead of a static library.
if find "$prefix/lib" -name '*.so*' | grep -q .; then
    echo "linux-libraries: shared libraries left in $prefix/lib: $(find "$prefix/lib" -name '*.so*')" >&2
    exit 1
fi
say "built into $prefix"
