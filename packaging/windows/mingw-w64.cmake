# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and std::mutex need). Libraries are looked for only in the MinGW root and in
# the folders given in CMAKE_FIND_ROOT_PATH (scripts/windows.sh gives the one it builds its
# libraries into), never in the build machine's own /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KIZE_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${KIZE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KIZE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KIZE_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${KIZE_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${KIZE_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${KIZE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
