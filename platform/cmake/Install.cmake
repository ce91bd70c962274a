# `cmake --install` makes this layer an installed package named raylib: the static library, the
# three headers, a CMake package (find_package(raylib)) and a pkg-config file (raylib.pc).
# Like raylib 5.0's own, the CMake and pkg-config files call the package 4.5.0 while raylib.h
# says 5.0, so programs that build against it also build against a real raylib 5.0 install.
# Inside the game's build these rules only run on request (--component raylib): the game's
# own package carries no library.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(RAYLIB_PACKAGE_VERSION 4.5.0)
if(PROJECT_IS_TOP_LEVEL)
    set(_raylib_install_scope COMPONENT raylib)
else()
    set(_raylib_install_scope COMPONENT raylib EXCLUDE_FROM_ALL)
endif()
set(_raylib_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/raylib)

install(TARGETS raylib EXPORT raylib-targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} ${_raylib_install_scope})
install(FILES include/raylib.h include/raymath.h include/rcamera.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${_raylib_install_scope})
install(EXPORT raylib-targets DESTINATION ${_raylib_cmake_dir} ${_raylib_install_scope})

write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/raylib-config-version.cmake
    VERSION ${RAYLIB_PACKAGE_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES cmake/raylib-config.cmake ${CMAKE_CURRENT_BINARY_DIR}/raylib-config-version.cmake
    DESTINATION ${_raylib_cmake_dir} ${_raylib_install_scope})

# The .pc finds its prefix from its own place, so the installed tree can be moved.
file(RELATIVE_PATH RAYLIB_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/raylib.pc.in ${CMAKE_CURRENT_BINARY_DIR}/raylib.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/raylib.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig ${_raylib_install_scope})
