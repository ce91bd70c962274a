# Sourced by the build scripts: the ordinary builds (the test build, the sanitizer build, and the
# builds the suite makes of the other targets) go through ccache, kept once per machine
# (~/.cache/ccache), so that a second clone of the tree compiles only what differs. The paths are
# taken relative to the tree (CCACHE_BASEDIR) and the build folder is left out of the key
# (CCACHE_NOHASHDIR), so two clones in two folders share their objects; a debugger then finds the
# sources of whichever clone compiled them first.
# The builds that show the packages reproducible (tests/install/reproducible.sh) never use it:
# compiler_cache_off.
#   compiler_cache_on TREE    exports what every configure below starts with (where ccache is installed)
#   compiler_cache_off        unsets it again, for a build that must come from the compiler alone
compiler_cache_on() {
    command -v ccache >/dev/null || return 0
    export CCACHE_BASEDIR
    CCACHE_BASEDIR=$(realpath "$1")
    export CCACHE_NOHASHDIR=true
    # Read by CMake when it configures a build folder for the first time.
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
}

compiler_cache_off() {
    unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER CCACHE_BASEDIR CCACHE_NOHASHDIR
    export CCACHE_DISABLE=1
}
