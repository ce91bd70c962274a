# Turns the nine files of assets/ into program-wide byte arrays at build time
# (inimigo_png / inimigo_png_len, …) and one table of them all, in the order the game loads
# them; target kize_assets, whose generated assets.h declares them.
set(KIZE_ASSET_FILES
    inimigo.png boss.png arma.png vida.png tiro.png chao.png
    inicio.mp3 morte.mp3 kill.mp3)
set(KIZE_ASSET_DIR ${CMAKE_CURRENT_SOURCE_DIR}/assets)
list(TRANSFORM KIZE_ASSET_FILES PREPEND ${KIZE_ASSET_DIR}/ OUTPUT_VARIABLE KIZE_ASSET_PATHS)

# The generator runs on the build machine.
if(CMAKE_CROSSCOMPILING AND NOT EMSCRIPTEN)
    # A cross build (Windows) takes it from a native build of the project (scripts/windows.sh makes one).
    set(KIZE_HOST_BUILD "" CACHE PATH "A native build of this project, whose tools a cross build runs")
    if(NOT EXISTS "${KIZE_HOST_BUILD}/kize_embed")
        message(FATAL_ERROR "A cross build needs KIZE_HOST_BUILD: a native build of this project with kize_embed "
                            "built (scripts/windows.sh makes one)")
    endif()
    add_executable(kize_embed IMPORTED)
    set_target_properties(kize_embed PROPERTIES IMPORTED_LOCATION ${KIZE_HOST_BUILD}/kize_embed)
else()
    kize_host_tool(kize_embed ${CMAKE_CURRENT_LIST_DIR}/embed.cpp)
endif()
if(EMSCRIPTEN)  # built by emcc too: it runs under node (the toolchain's emulator) on the real files
    # (synchronous start-up: this node has fetch(), which cannot read the .wasm from a path)
    set_target_properties(kize_embed PROPERTIES LINK_OPTIONS "-sNODERAWFS=1;-sENVIRONMENT=node;-sWASM_ASYNC_COMPILATION=0")
endif()

# kize_embed_files(SOURCE file.c HEADER file.h FILES a.png b.mp3 …): the files in one C source,
# declared with their table in the header (same folder).
function(kize_embed_files)
    cmake_parse_arguments(E "" "SOURCE;HEADER" "FILES" ${ARGN})
    get_filename_component(dir ${E_SOURCE} DIRECTORY)
    add_custom_command(
        OUTPUT ${E_SOURCE} ${E_HEADER}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND kize_embed ${E_SOURCE} ${E_HEADER} ${E_FILES}
        DEPENDS kize_embed ${E_FILES}
        COMMENT "Embedding ${E_SOURCE}"
        VERBATIM)
endfunction()

set(KIZE_EMBED_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
kize_embed_files(SOURCE ${KIZE_EMBED_DIR}/assets.c HEADER ${KIZE_EMBED_DIR}/assets.h FILES ${KIZE_ASSET_PATHS})

add_library(kize_assets STATIC ${KIZE_EMBED_DIR}/assets.c ${KIZE_EMBED_DIR}/assets.h)
target_include_directories(kize_assets PUBLIC ${KIZE_EMBED_DIR})
