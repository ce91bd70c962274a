# Finds an installed raylib and makes sure it is 5.0 or later, leaving a target named `raylib`.
#
# No version is asked of find_package: raylib 5.0's own CMake and pkg-config files call it
# 4.5.0 while its raylib.h says 5.0, so the header is the only reliable witness. Looked for
# first as a CMake package, then through pkg-config (raylib.pc) when there is none.
include_guard(GLOBAL)

find_package(raylib CONFIG QUIET)
if(raylib_FOUND)
    if(NOT TARGET raylib AND TARGET raylib::raylib)
        add_library(raylib ALIAS raylib::raylib)
    elseif(NOT TARGET raylib AND raylib_LIBRARIES)
        # A package that gives variables rather than a target.
        add_library(raylib INTERFACE IMPORTED)
        set_target_properties(raylib PROPERTIES
            INTERFACE_INCLUDE_DIRECTORIES "${raylib_INCLUDE_DIRS}"
            INTERFACE_LINK_LIBRARIES "${raylib_LIBRARIES}")
    endif()
    if(NOT TARGET raylib)
        message(FATAL_ERROR "raylib's CMake package (${raylib_DIR}) defines no raylib target or raylib_LIBRARIES")
    endif()
    set(_kize_raylib_from "CMake package in ${raylib_DIR}")
else()
    find_package(PkgConfig QUIET)
    if(PkgConfig_FOUND)
        pkg_check_modules(KIZE_RAYLIB_PC QUIET raylib)
    endif()
    if(NOT KIZE_RAYLIB_PC_FOUND)
        message(FATAL_ERROR "KIZE_SYSTEM_RAYLIB is ON but no raylib was found: neither a CMake "
            "package (raylib-config.cmake; set CMAKE_PREFIX_PATH or raylib_DIR) nor a raylib.pc "
            "for pkg-config (set PKG_CONFIG_PATH).")
    endif()
    # A static raylib needs its own dependencies on the link line too (Libs.private).
    pkg_get_variable(_kize_raylib_libdir raylib libdir)
    if(EXISTS "${_kize_raylib_libdir}/libraylib.so" OR NOT EXISTS "${_kize_raylib_libdir}/libraylib.a")
        set(_kize_raylib_link ${KIZE_RAYLIB_PC_LDFLAGS})
    else()
        set(_kize_raylib_link ${KIZE_RAYLIB_PC_STATIC_LDFLAGS})
    endif()
    add_library(raylib INTERFACE IMPORTED)
    set_target_properties(raylib PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${KIZE_RAYLIB_PC_INCLUDE_DIRS}"
        INTERFACE_COMPILE_OPTIONS "${KIZE_RAYLIB_PC_CFLAGS_OTHER}"
        INTERFACE_LINK_LIBRARIES "${_kize_raylib_link}")
    set(_kize_raylib_from "pkg-config (${_kize_raylib_libdir})")
endif()

# The version that counts is the header's.
get_target_property(_kize_raylib_includes raylib INTERFACE_INCLUDE_DIRECTORIES)
if(NOT _kize_raylib_includes)
    set(_kize_raylib_includes "")
endif()
find_file(KIZE_RAYLIB_HEADER raylib.h HINTS ${_kize_raylib_includes} NO_CACHE)
if(NOT KIZE_RAYLIB_HEADER)
    message(FATAL_ERROR "raylib was found through its ${_kize_raylib_from}, but not its raylib.h")
endif()
file(STRINGS "${KIZE_RAYLIB_HEADER}" _kize_raylib_major REGEX "^#define[ \t]+RAYLIB_VERSION_MAJOR[ \t]+[0-9]+")
string(REGEX REPLACE "^#define[ \t]+RAYLIB_VERSION_MAJOR[ \t]+([0-9]+).*" "\\1" _kize_raylib_major "${_kize_raylib_major}")
file(STRINGS "${KIZE_RAYLIB_HEADER}" _kize_raylib_version REGEX "^#define[ \t]+RAYLIB_VERSION[ \t]+\"")
string(REGEX REPLACE "^#define[ \t]+RAYLIB_VERSION[ \t]+\"([^\"]*)\".*" "\\1" _kize_raylib_version "${_kize_raylib_version}")
if(NOT _kize_raylib_major MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${KIZE_RAYLIB_HEADER} defines no RAYLIB_VERSION_MAJOR: "
        "KIZE needs raylib 5.0 or later")
endif()
if(_kize_raylib_major LESS 5)
    message(FATAL_ERROR "The raylib found is version ${_kize_raylib_version} (${KIZE_RAYLIB_HEADER}); "
        "KIZE needs raylib 5.0 or later")
endif()
set(KIZE_RAYLIB_VERSION "${_kize_raylib_version}")
message(STATUS "Using raylib ${_kize_raylib_version} from its ${_kize_raylib_from}")
