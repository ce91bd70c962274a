# Turns the nine files of assets/ into program-wide byte arrays at build time
# (inimigo_png / inimigo_png_len, …), in the order the game loads them.
set(KIZE_ASSET_FILES
    inimigo.png boss.png arma.png vida.png tiro.png chao.png
    inicio.mp3 morte.mp3 kill.mp3)
set(KIZE_ASSET_DIR ${CMAKE_CURRENT_SOURCE_DIR}/assets)
list(TRANSFORM KIZE_ASSET_FILES PREPEND ${KIZE_ASSET_DIR}/ OUTPUT_VARIABLE KIZE_ASSET_PATHS)

add_executable(kize_embed ${CMAKE_CURRENT_LIST_DIR}/embed.cpp)
# The generator runs on the build machine; keep sanitizers out of it.
set_target_properties(kize_embed PROPERTIES COMPILE_OPTIONS "" LINK_OPTIONS "")
if(EMSCRIPTEN)  # built by emcc too: it runs under node (the toolchain's emulator) on the real files
    # (synchronous start-up: this node has fetch(), which cannot read the .wasm from a path)
    set_target_properties(kize_embed PROPERTIES LINK_OPTIONS "-sNODERAWFS=1;-sENVIRONMENT=node;-sWASM_ASYNC_COMPILATION=0")
endif()

# kize_embed_files(OUTPUT file.c FILES a.png b.mp3 …): one C source holding the files.
function(kize_embed_files)
    cmake_parse_arguments(E "" "OUTPUT" "FILES" ${ARGN})
    get_filename_component(dir ${E_OUTPUT} DIRECTORY)
    add_custom_command(
        OUTPUT ${E_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND kize_embed ${E_OUTPUT} ${E_FILES}
        DEPENDS kize_embed ${E_FILES}
        COMMENT "Embedding ${E_OUTPUT}"
        VERBATIM)
endfunction()

set(KIZE_ASSETS_C ${CMAKE_CURRENT_BINARY_DIR}/generated/assets.c)
kize_embed_files(OUTPUT ${KIZE_ASSETS_C} FILES ${KIZE_ASSET_PATHS})

add_library(kize_assets STATIC ${KIZE_ASSETS_C})
target_include_directories(kize_assets PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src/assets)
