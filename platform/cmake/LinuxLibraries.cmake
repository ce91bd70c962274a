# The desktop back end's libraries for the portable Linux game: static, built from Debian's source
# packages into KIZE_LINUX_LIBRARIES (scripts/linux.sh), and linked into the program, so it needs
# only glibc, the OpenGL driver and the X11 or Wayland client libraries, which SDL and libepoxy
# open at run time. Only Xlib is linked as the system has it (sdl/display_x11.cpp).
find_package(SDL2 CONFIG REQUIRED PATHS ${KIZE_LINUX_LIBRARIES} NO_DEFAULT_PATH)
set(prefix ${KIZE_LINUX_LIBRARIES})
foreach(library epoxy mpg123 spng gif z)
    string(TOUPPER ${library} name)
    set(names lib${library}.a)
    if(library STREQUAL "spng")
        set(names libspng_static.a)
    endif()
    find_library(LINUX_${name}_LIBRARY NAMES ${names} PATHS ${prefix}/lib NO_DEFAULT_PATH REQUIRED)
endforeach()
find_package(X11 REQUIRED)  # only to replace Xlib's fatal error handlers (sdl/display_x11.cpp)

target_compile_definitions(raylib PRIVATE SPNG_STATIC)
target_include_directories(raylib SYSTEM PRIVATE ${prefix}/include)
target_link_libraries(raylib PRIVATE SDL2::SDL2-static ${LINUX_EPOXY_LIBRARY} ${LINUX_MPG123_LIBRARY}
    ${LINUX_SPNG_LIBRARY} ${LINUX_Z_LIBRARY} ${LINUX_GIF_LIBRARY} X11::X11 ${CMAKE_DL_LIBS})
