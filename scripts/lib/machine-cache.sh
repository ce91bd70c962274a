# Sourced by the build scripts: builds that depend only on their inputs (the Windows libraries,
# an arm64 sysroot) are kept once per machine, outside any clone, under the user's cache folder,
# in a folder named by a key over everything that decides their bytes. A new key builds afresh
# beside the old ones; a lock keeps two builds of one key from writing its folder at once.
#   machine_cache_root                 prints the cache folder ($XDG_CACHE_HOME/kize, else ~/.cache/kize)
#   machine_cache_key < INPUTS         prints a short key over the bytes on standard input
#   machine_cache WHAT KEY CMD [ARGS]  runs CMD ARGS DIR unless DIR (WHAT-KEY) is complete, prints DIR

machine_cache_root() {
    local base="${XDG_CACHE_HOME:-}"
    if [ -z "$base" ]; then
        [ -n "${HOME:-}" ] || { echo "machine cache: neither XDG_CACHE_HOME nor HOME is set" >&2; return 1; }
        base="$HOME/.cache"
    fi
    echo "$base/kize"
}

machine_cache_key() {
    sha256sum | cut -c1-16
}

machine_cache() {
    local what="$1" key="$2"
    shift 2
    local root dir
    root="$(machine_cache_root)" || return 1
    dir="$root/$what-$key"
    mkdir -p "$root"
    (
        # Held until this subshell ends: a second build of the same key waits, then reuses.
        exec 9>"$dir.lock"
        flock 9
        if [ -f "$dir/.complete" ]; then
            echo "$what: reused $dir" >&2
        else
            # Explicit: errexit does not hold in a subshell whose status is tested.
            "$@" "$dir" >&2 || exit 1
            touch "$dir/.complete"
            echo "$what: built $dir" >&2
        fi
    ) || return 1
    echo "$dir"
}
