# Sourced: apt's options for Debian 12's arm64 packages, with everything apt keeps in $apt_dir
# (sources list signed by Debian's archive keyring, lists, cache) and an empty dpkg status, so
# that the machine's own apt and dpkg are never read or changed. Sets the array `apt`.
#   apt_update   fetches the index (bookworm and its security updates) and records its identity
#                in $apt_dir/index: the signed Release files' hashes, which key the sysroot
apt=(-o APT::Architecture=arm64 -o APT::Architectures=arm64
     -o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
     -o Dir::Etc::preferences="$apt_dir/preferences" -o Dir::Etc::preferencesparts="$apt_dir/preferences.d"
     -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Dir::State::status=/dev/null
     -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" -o Acquire::Languages=none)

apt_update() {
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" \
        "$apt_dir/preferences.d"
    local key=/usr/share/keyrings/debian-archive-keyring.gpg
    cat > "$apt_dir/sources.list" <<SOURCES
deb [signed-by=$key] http://deb.debian.org/debian bookworm main
deb [signed-by=$key] http://deb.debian.org/debian bookworm-updates main
deb [signed-by=$key] http://deb.debian.org/debian-security bookworm-security main
SOURCES
    : > "$apt_dir/preferences"
    apt-get "${apt[@]}" update >&2
    (cd "$apt_dir/lists" && sha256sum *_InRelease) > "$apt_dir/index"
}
