# The portable Linux game (scripts/linux.sh --bundle): kize linked with the static libraries of
# KIZE_LINUX_LIBRARIES (platform/cmake/LinuxLibraries.cmake) and with GCC's C++ runtime, so that it
# needs only glibc 2.34 or later, an OpenGL driver and the X11 or Wayland client libraries; and
# kize-<version>-linux-x86_64.tar.gz: the game, LICENSE (with the licences of what is linked in),
# README.txt, and the desktop entry and icons for a player's own menu. Included from the
# top-level CMakeLists.txt after packaging/.
target_link_options(kize PRIVATE -static-libstdc++ -static-libgcc -s)
# What the C++ runtime asks of a glibc newer than 2.34 comes from glibc_floor.c instead.
target_sources(kize PRIVATE ${CMAKE_CURRENT_LIST_DIR}/glibc_floor.c)
target_link_options(kize PRIVATE -Wl,--wrap=arc4random -Wl,--wrap=_dl_find_object)

# LICENSE: the game's, then each library's as its source package has it (libraries.sh installs
# them with the pins they were built from).
set(licenses ${KIZE_LINUX_LIBRARIES}/share/licenses)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE text)
file(STRINGS ${licenses}/pins pins)
string(APPEND text "\n\nThe program kize also holds the following libraries, built from Debian 12's source\n"
    "packages (their source is in Debian's archive under these names and versions):\n\n")
foreach(pin ${pins})
    string(APPEND text "  ${pin}\n")
endforeach()
string(APPEND text "\nand GCC's C++ runtime (libstdc++, libgcc), under the GNU GPL version 3 with the GCC\n"
    "Runtime Library Exception 3.1, which lets a program compiled by GCC carry them under its own\n"
    "terms. libmpg123 is under the GNU LGPL version 2.1: to link the game with another libmpg123,\n"
    "build it from its source (MIT, above) with scripts/linux.sh, after changing libmpg123 there.\n")
foreach(library sdl2 zlib spng mpg123 giflib epoxy)
    file(GLOB files ${licenses}/${library}/*)
    foreach(f ${files})
        file(READ ${f} body)
        string(APPEND text "\n\n==== ${library}: ${library}/" )
        get_filename_component(n ${f} NAME)
        string(APPEND text "${n} ====\n\n${body}")
    endforeach()
endforeach()
set(KIZE_LINUX_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/linux/LICENSE)
file(WRITE ${KIZE_LINUX_LICENSE} "${text}")

set(KIZE_LINUX_TOP kize-${PROJECT_VERSION})
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/linux/README.txt @ONLY)
set(KIZE_LINUX_BUNDLE ${PROJECT_BINARY_DIR}/kize-${PROJECT_VERSION}-linux-x86_64.tar.gz)
set(entries 755:kize=$<TARGET_FILE:kize> 644:LICENSE=${KIZE_LINUX_LICENSE}
    644:README.txt=${CMAKE_CURRENT_BINARY_DIR}/linux/README.txt
    644:share/applications/${KIZE_APP_ID}.desktop=${PROJECT_BINARY_DIR}/packaging/${KIZE_APP_ID}.desktop)
set(icons)
foreach(size ${KIZE_ICON_SIZES})
    set(icon ${PROJECT_BINARY_DIR}/packaging/icons/hicolor/${size}x${size}/apps/${KIZE_APP_ID}.png)
    list(APPEND entries 644:share/icons/hicolor/${size}x${size}/apps/${KIZE_APP_ID}.png=${icon})
    list(APPEND icons ${icon})
endforeach()
find_program(KIZE_PYTHON python3 REQUIRED)
add_custom_command(OUTPUT ${KIZE_LINUX_BUNDLE}
    COMMAND ${KIZE_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/tarball.py ${KIZE_LINUX_BUNDLE} ${KIZE_SOURCE_DATE_EPOCH}
            ${KIZE_LINUX_TOP} ${entries}
    DEPENDS kize kize_icons ${icons} ${KIZE_LINUX_LICENSE} ${CMAKE_CURRENT_BINARY_DIR}/linux/README.txt
            ${PROJECT_BINARY_DIR}/packaging/${KIZE_APP_ID}.desktop ${PROJECT_SOURCE_DIR}/cmake/tarball.py
    COMMENT "Packing the portable Linux game into ${KIZE_LINUX_BUNDLE}"
    VERBATIM)
add_custom_target(kize_linux_bundle DEPENDS ${KIZE_LINUX_BUNDLE})
