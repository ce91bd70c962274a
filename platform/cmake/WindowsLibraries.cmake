# The desktop back end's libraries on Windows: static, built for MinGW-w64 from Debian's source
# packages into a folder that the toolchain searches (scripts/windows.sh), and linked into the
# program, so it needs only the DLLs that come with Windows.
find_package(SDL2 CONFIG REQUIRED)  # SDL2::SDL2-static and the system libraries it needs
find_path(EPOXY_INCLUDE_DIR epoxy/gl.h REQUIRED)
find_library(EPOXY_LIBRARY NAMES libepoxy.a epoxy REQUIRED)
find_path(MPG123_INCLUDE_DIR mpg123.h REQUIRED)
find_library(MPG123_LIBRARY NAMES libmpg123.a mpg123 REQUIRED)
find_path(SPNG_INCLUDE_DIR spng.h REQUIRED)
find_library(SPNG_LIBRARY NAMES libspng_static.a libspng.a spng REQUIRED)
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
find_path(GIF_INCLUDE_DIR gif_lib.h REQUIRED)
find_library(GIF_LIBRARY NAMES libgif.a gif REQUIRED)

# Without these the headers would ask for the libraries' DLLs.
target_compile_definitions(raylib PRIVATE SPNG_STATIC)
target_include_directories(raylib SYSTEM PRIVATE
    ${EPOXY_INCLUDE_DIR} ${MPG123_INCLUDE_DIR} ${SPNG_INCLUDE_DIR} ${GIF_INCLUDE_DIR})
target_link_libraries(raylib PRIVATE
    SDL2::SDL2-static ${EPOXY_LIBRARY} ${MPG123_LIBRARY} ${SPNG_LIBRARY} ZLIB::ZLIB ${GIF_LIBRARY}
    shlwapi winmm)  # libepoxy and SDL open opengl32.dll themselves
