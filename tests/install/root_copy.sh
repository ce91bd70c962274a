# Sourced by the scripts that play in a copy of a Debian root kept once per machine
# (tests/install/clean_root.sh, tests/linux/root_session.sh). They set $root (the copy's folder)
# and may list in root_extra_mounts what they mount inside it themselves (paths in the root).
#   remove_root        unmounts what is mounted in the copy, then removes it, but only once nothing
#                      is mounted inside it any more (an earlier run that was killed may have left
#                      its mounts)
#   copy_root KEPT     the kept root KEPT/root copied to $root, with the packages apt downloads
#                      kept beside it (KEPT/archives), /dev, /proc and the X server's socket folder
#                      (the game in the root talks to the caller's X server) mounted inside
#   in_root CMD...     CMD run in the copy, with a clean environment
root_extra_mounts=()

remove_root() {
    for m in "${root_extra_mounts[@]}" tmp/.X11-unix var/cache/apt/archives proc dev; do
        if mountpoint -q "$root/$m" 2>/dev/null; then umount "$root/$m" || umount -l "$root/$m"; fi
    done
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        echo "$root still has mounts; not removed" >&2
        return 1
    fi
    rm -rf "$root"
}

copy_root() {
    cp -a "$1/root" "$root"
    mount --bind "$(realpath "$1/archives")" "$root/var/cache/apt/archives"
    mount --bind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
}

in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
