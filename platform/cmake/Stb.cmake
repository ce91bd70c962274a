# stb_image and stb_image_write (header-only, Debian's libstb-dev): one target `stb` for every
# program that includes them, looked up once.
if(NOT TARGET stb)
    find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
    add_library(stb INTERFACE)
    target_include_directories(stb INTERFACE ${STB_INCLUDE_DIR})
endif()
