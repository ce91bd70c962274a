# The installed raylib: a static library, so the libraries it is built on are found here too
# and reach the program's link line (SDL2, libepoxy, libmpg123, libspng through pkg-config;
# giflib, Xlib and libm by name).
include(CMakeFindDependencyMacro)
find_dependency(PkgConfig)
foreach(_raylib_dep IN ITEMS "SDL2=sdl2" "EPOXY=epoxy" "MPG123=libmpg123" "SPNG=spng")
    string(REPLACE "=" ";" _raylib_dep "${_raylib_dep}")
    list(GET _raylib_dep 0 _raylib_prefix)
    list(GET _raylib_dep 1 _raylib_module)
    if(NOT TARGET PkgConfig::${_raylib_prefix})
        pkg_check_modules(${_raylib_prefix} QUIET IMPORTED_TARGET ${_raylib_module})
        if(NOT ${_raylib_prefix}_FOUND)
            set(raylib_FOUND FALSE)
            set(raylib_NOT_FOUND_MESSAGE "raylib needs ${_raylib_module} (pkg-config found none)")
            return()
        endif()
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/raylib-targets.cmake)
