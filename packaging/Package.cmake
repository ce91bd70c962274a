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
# exception: SDL and libepoxy open libGL at run time, so no link names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# One package of the install components the package takes (packaging/CMakeLists.txt): the game
# in /usr/games and the copyright file rather than /usr/bin and LICENSE.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)
include(CPack)
