# stb_image and stb_image_write (header-only, Debian's libstb-dev): one target `stb` for every
# program that includes them, looked up once. The web build takes them from the system too:
# they are plain C, and emscripten's sysroot has none.
if(NOT TARGET stb)
    find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include PATH_SUFFIXES stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    add_library(stb INTERFACE)
    target_include_directories(stb INTERFACE ${STB_INCLUDE_DIR})
endif()
