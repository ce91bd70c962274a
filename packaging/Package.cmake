# The Debian package: `cpack -G DEB` in a configured build makes kize_<version>_<arch>.deb
# (scripts/package.sh does it all). Included from the top-level CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kize)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KIZE_MAINTAINER}")  # the Maintainer field
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small first-person arena shooter")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Skulls rise on a ring around a flat stone arena and walk straight at you."
    "Look with the mouse, walk with the keyboard and shoot through the centre"
    "of the window. Every 20 kills a boss comes. Lose your three lives and a"
    "new run starts at once. All pictures and sounds are built into the one"
    "executable.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # kize_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies come from the binary's shared libraries (dpkg-shlibdeps). OpenGL is the one
# exception: SDL and libepoxy open libGL (X11), libEGL (Wayland) and, for OpenGL ES through EGL,
# libGLESv2 at run time, so no link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgles2")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
if(CMAKE_CROSSCOMPILING)
    # CPack's own dpkg-shlibdeps call knows no sysroot: packaging/arm64/Depends.cmake runs it for
    # the arm64 build, against the sysroot's libraries and the symbols and shlibs files of their
    # packages, and adds its answer to the list above when cpack runs.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/CPackDepends.cmake CONTENT
        "set(KIZE_SHLIBDEPS_BINARY \"$<TARGET_FILE:kize>\")\nset(KIZE_ARM64_SYSROOT \"${KIZE_ARM64_SYSROOT}\")\n")
else()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# Reproducible: every time in the package (its files', its archives') is the newest changelog
# entry's, unless the caller set SOURCE_DATE_EPOCH itself. packaging/CMakeLists.txt reads it.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
configure_file(${PROJECT_SOURCE_DIR}/packaging/CPackProjectConfig.cmake.in ${CPACK_PROJECT_CONFIG_FILE} @ONLY)
# One package of the install components the package takes (packaging/CMakeLists.txt): the game
# in /usr/games and the copyright file rather than /usr/bin and LICENSE.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)
include(CPack)
