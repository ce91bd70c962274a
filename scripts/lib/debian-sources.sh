# Sourced by the builds that link the desktop back end's libraries in (the Windows game, the
# portable Linux game): the one place their versions are pinned, and what fetches them. The sources
# are Debian 12's own source packages: apt fetches them (checked against Debian's signed indexes)
# with a configuration of its own, so the machine's apt sources are never touched and nothing comes
# from anywhere but Debian's archive. They are fetched once per machine into the machine cache
# (scripts/lib/machine-cache.sh), keyed by this file, and each build reads them from there.
#   debian_sources             prints the folder that holds each pinned source tree as src/NAME
#   debian_sources_pins        prints the pins, one NAME=VERSION SUITE a line (for a cache key)
# After sourcing, debian_source_pins[NAME] is the pin of NAME (its stamps' name: sdl2, spng,
# mpg123, giflib, epoxy, zlib).

# Debian 12's versions, each with the suite that holds its files (bookworm, or bookworm-security
# for an update published there). zlib is linked only into the Linux game: MinGW's own
# (libz-mingw-w64-dev) serves the Windows one.
declare -A debian_source_pins=(
    [sdl2]="libsdl2=2.26.5+dfsg-1 bookworm"
    [spng]="libspng=0.7.3-3 bookworm"
    [mpg123]="mpg123=1.31.2-1+deb12u1 bookworm-security"
    [giflib]="giflib=5.2.1-2.5+deb12u1 bookworm"
    [epoxy]="libepoxy=1.5.10-1 bookworm"
    [zlib]="zlib=1:1.2.13.dfsg-1 bookworm"
)

debian_sources_pins() {
    local name
    for name in $(printf '%s\n' "${!debian_source_pins[@]}" | sort); do echo "$name=${debian_source_pins[$name]}"; done
}

# fetch_debian_source DIR NAME: unpacks NAME's pinned source package as DIR/src/NAME.
fetch_debian_source() {
    local dir="$1" name="$2"
    local pin="${debian_source_pins[$name]% *}" suite="${debian_source_pins[$name]#* }"
    local package="${pin%%=*}" version="${pin#*=}"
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
        apt-get "${apt[@]}" update || return 1
        touch "$apt_dir/updated"
    fi
    local unpack="$dir/unpack/$name"
    rm -rf "$unpack" "$dir/src/$name"
    mkdir -p "$unpack" "$dir/src"
    if ! (cd "$unpack" && apt-get "${apt[@]}" source --only-source "$package=$version"); then
        # An archive mirror may lack a package's Debian part (seen: libepoxy's debian.tar.xz); its
        # upstream tarball, checked by apt the same way, is then built without Debian's patches.
        if ! (cd "$unpack" && apt-get "${apt[@]}" source --only-source --tar-only "$package=$version"); then
            echo "debian-sources: Debian's $suite no longer offers $package $version; pin the version it has" \
                 "(apt-cache showsrc $package) in scripts/lib/debian-sources.sh" >&2
            return 1
        fi
        echo "debian-sources: $package $version: the archive lacks its Debian part; using its upstream tarball" >&2
        mkdir -p "$unpack/tree"
        tar -xf "$(ls "$unpack/${package}"_*.orig.tar.* | grep -v '\.asc$' | head -n1)" -C "$unpack/tree" \
            --strip-components=1
    fi
    mv "$(find "$unpack" -mindepth 1 -maxdepth 1 -type d | head -n1)" "$dir/src/$name"
    rm -rf "$unpack"
}

fetch_debian_sources() {  # fetch_debian_sources DIR: every pinned source, as DIR/src/NAME
    local name
    for name in $(printf '%s\n' "${!debian_source_pins[@]}" | sort); do
        fetch_debian_source "$1" "$name" || return 1
    done
    debian_sources_pins > "$1/pins"
}

debian_sources() {
    local here
    here="$(dirname "${BASH_SOURCE[0]}")"
    source "$here/machine-cache.sh"
    machine_cache debian-sources "$(cat "$here/debian-sources.sh" | machine_cache_key)" fetch_debian_sources
}
