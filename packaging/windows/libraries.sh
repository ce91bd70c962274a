#!/usr/bin/env bash
# Builds the desktop back end's libraries for Windows, static, with MinGW-w64, from the source
# packages Debian 12 ships, as scripts/lib/debian-sources.sh pins and fetches them (SOURCES, the
# machine's copy, which is only read). A library already built is not built again.
#   packaging/windows/libraries.sh SOURCES DIR      installs into DIR/prefix
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: packaging/windows/libraries.sh SOURCES DIR" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib/debian-sources.sh"
sources_dir="$(cd "$1" && pwd)"
mkdir -p "$2"
dir="$(cd "$2" && pwd)"
prefix="$dir/prefix"
triplet=x86_64-w64-mingw32
jobs=$(nproc)
mkdir -p "$prefix" "$dir/stamps"
# pkg-config answers for Windows libraries only, never for the build machine's own.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=
declare -n sources=debian_source_pins
fetch() {  # fetch PIN: the folder of that library's source tree, read only (the machine's sources)
    local name
    for name in "${!sources[@]}"; do
        [ "${sources[$name]}" = "$1" ] && { echo "$sources_dir/src/$name"; return; }
    done
    return 1
}
# A stamp holds the pin it was built from, so changing a pin builds that library again.
built() { [ "$(cat "$dir/stamps/built-$1" 2>/dev/null)" = "$2" ]; }
done_building() { echo "$2" > "$dir/stamps/built-$1"; echo "windows: $1 built into $prefix" >&2; }

cmake_build() {  # cmake_build SOURCE BUILD [cmake options]: configure, build and install into the prefix
    local source="$1" build="$2"
    shift 2
    cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >&2
    cmake --build "$build" -j"$jobs" >&2
    cmake --install "$build" >&2
}

# --- SDL2: video, events, audio, joysticks and game controllers, timers ------------------------
if ! built sdl2 "${sources[sdl2]}"; then
    src=$(fetch "${sources[sdl2]}")
    cmake_build "$src" "$dir/build/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_RENDER=OFF -DSDL_VULKAN=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
        -DSDL_FILESYSTEM=OFF
    done_building sdl2 "${sources[sdl2]}"
fi

# --- libspng, over MinGW's zlib ------------------------------------------------------------------
if ! built spng "${sources[spng]}"; then
    src=$(fetch "${sources[spng]}")
    # Its CMake file configures the static library only beside the shared one (SPNG_SHARED);
    # the game links libspng_static.a.
    cmake_build "$src" "$dir/build/spng" -DSPNG_SHARED=ON -DSPNG_STATIC=ON -DBUILD_EXAMPLES=OFF
    done_building spng "${sources[spng]}"
fi

# --- libmpg123 alone: neither the player nor its output library. Its messages name its source
# files: as mpg123/..., not as this machine's folder, so the exe is the same wherever it is built.
if ! built mpg123 "${sources[mpg123]}"; then
    src=$(fetch "${sources[mpg123]}")
    rm -rf "$dir/build/mpg123"
    mkdir -p "$dir/build/mpg123"
    (cd "$dir/build/mpg123" &&
        "$src/configure" --host=$triplet --prefix="$prefix" --enable-static --disable-shared \
            --disable-modules --with-audio=dummy --with-cpu=x86-64 CC=$triplet-gcc-posix \
            CFLAGS="-O2 -ffile-prefix-map=$src=mpg123" >&2 &&
        make -j"$jobs" src/libmpg123/libmpg123.la >&2)
    install -D -m 644 "$dir/build/mpg123/src/libmpg123/.libs/libmpg123.a" "$prefix/lib/libmpg123.a"
    install -D -m 644 "$dir/build/mpg123/src/libmpg123/mpg123.h" "$prefix/include/mpg123.h"
    install -D -m 644 "$src/src/libmpg123/fmt123.h" "$prefix/include/fmt123.h"
    done_building mpg123 "${sources[mpg123]}"
fi

# --- giflib: its library only, from its own Makefile ---------------------------------------------
if ! built giflib "${sources[giflib]}"; then
    src=$(fetch "${sources[giflib]}")
    # Its Makefile builds in its source folder: in a copy of it.
    rm -rf "$dir/build/giflib"
    mkdir -p "$dir/build"
    cp -a "$src" "$dir/build/giflib"
    make -C "$dir/build/giflib" -j"$jobs" libgif.a CC=$triplet-gcc-posix AR=$triplet-ar >&2
    install -D -m 644 "$dir/build/giflib/libgif.a" "$prefix/lib/libgif.a"
    install -D -m 644 "$src/gif_lib.h" "$prefix/include/gif_lib.h"
    done_building giflib "${sources[giflib]}"
fi

# --- libepoxy (WGL), with meson --------------------------------------------------------------------
if ! built epoxy "${sources[epoxy]}"; then
    src=$(fetch "${sources[epoxy]}")
    cross="$dir/build/meson-cross.txt"
    mkdir -p "$dir/build"
    cat > "$cross" <<CROSS
[binaries]
c = '$triplet-gcc-posix'
ar = '$triplet-ar'
strip = '$triplet-strip'
windres = '$triplet-windres'
pkg-config = 'pkg-config'

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS
    rm -rf "$dir/build/epoxy"
    meson setup "$dir/build/epoxy" "$src" --cross-file "$cross" --prefix="$prefix" --libdir=lib \
        --buildtype=release -Ddefault_library=static -Dtests=false -Ddocs=false -Dglx=no -Degl=no -Dx11=false >&2
    ninja -C "$dir/build/epoxy" install >&2
    done_building epoxy "${sources[epoxy]}"
fi
