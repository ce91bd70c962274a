#!/usr/bin/env bash
# Builds the desktop back end's libraries for Windows, static, with MinGW-w64, from the source
# packages Debian 12 ships: apt fetches them (checked against Debian's signed indexes) with a
# configuration of its own inside DIR, so the machine's apt sources are never touched, and
# nothing comes from anywhere but Debian's archive. A library already built is not built again.
#   packaging/windows/libraries.sh DIR      installs into DIR/prefix
set -euo pipefail

# The one place the versions are pinned: Debian 12's, each with the suite that holds its files
# (bookworm, or bookworm-security for an update published there), by the name its stamps use.
declare -A sources=(
    [sdl2]="libsdl2=2.26.5+dfsg-1 bookworm"
    [spng]="libspng=0.7.3-3 bookworm"
    [mpg123]="mpg123=1.31.2-1+deb12u1 bookworm-security"
    [giflib]="giflib=5.2.1-2.5+deb12u1 bookworm"
    [epoxy]="libepoxy=1.5.10-1 bookworm"
)

[ $# -eq 1 ] || { echo "usage: packaging/windows/libraries.sh DIR" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$1"
dir="$(cd "$1" && pwd)"
prefix="$dir/prefix"
triplet=x86_64-w64-mingw32
jobs=$(nproc)
mkdir -p "$prefix" "$dir/src" "$dir/stamps"
# pkg-config answers for Windows libraries only, never for the build machine's own.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=

# --- Fetching: apt with its own lists, cache and sources inside DIR, one set per suite --------
fetch() {  # fetch "NAME=VERSION SUITE": unpacks the source package, prints its folder
    local pin="${1% *}" suite="${1#* }"
    local name="${pin%%=*}" version="${pin#*=}"
    local tree="$dir/src/$name-${version%-*}"
    tree="${tree/+dfsg/}"
    [ "$(cat "$dir/stamps/fetched-$name" 2>/dev/null)" = "$1" ] && { echo "$tree"; return; }
    local apt_dir="$dir/apt/$suite"
    local apt=(-o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
               -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Dir::State::status=/dev/null
               -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
    if [ ! -f "$apt_dir/updated" ]; then
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
        local archive=http://deb.debian.org/debian
        [ "${suite%-security}" != "$suite" ] && archive=http://deb.debian.org/debian-security
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" \
            > "$apt_dir/sources.list"
        apt-get "${apt[@]}" update >&2
        touch "$apt_dir/updated"
    fi
    rm -rf "$dir/src/$name-"* "$dir/src/$name"_*
    if ! (cd "$dir/src" && apt-get "${apt[@]}" source --only-source "$name=$version" >&2); then
        # An archive mirror may lack a package's Debian part (seen: libepoxy's debian.tar.xz); its
        # upstream tarball, checked by apt the same way, is then built without Debian's patches.
        if ! (cd "$dir/src" && apt-get "${apt[@]}" source --only-source --tar-only "$name=$version" >&2); then
            echo "windows: Debian's $suite no longer offers $name $version; pin the version it has" \
                 "(apt-cache showsrc $name) in packaging/windows/libraries.sh" >&2
            exit 1
        fi
        echo "windows: $name $version: the archive lacks its Debian part; building its upstream tarball" >&2
        mkdir -p "$tree"
        tar -xf "$(ls "$dir/src/$name"_*.orig.tar.* | grep -v '\.asc$' | head -n1)" -C "$tree" --strip-components=1
    fi
    local unpacked
    unpacked=$(find "$dir/src" -mindepth 1 -maxdepth 1 -type d -name "$name-*" | head -n1)
    [ "$unpacked" = "$tree" ] || mv "$unpacked" "$tree"
    echo "$1" > "$dir/stamps/fetched-$name"
    echo "$tree"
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
    make -C "$src" -j"$jobs" libgif.a CC=$triplet-gcc-posix AR=$triplet-ar >&2
    install -D -m 644 "$src/libgif.a" "$prefix/lib/libgif.a"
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
