# Test helpers of the platform's tests, which a project around it (the game) uses for its own.
# Every gtest_discover_tests in the platform's and the game's tests lists its tests with
# DISCOVERY_TIMEOUT 300: only a hang guard. CMake's default of 5 s failed the build when a
# sanitizer build's test program was listed on a loaded machine.
# Imported targets are directory-scoped, so every including directory looks GTest up itself.
find_package(GTest REQUIRED)
include_guard(GLOBAL)
include(GoogleTest)

set(KIZE_WITH_XVFB ${CMAKE_CURRENT_LIST_DIR}/with-xvfb.sh CACHE INTERNAL "")

# A test that needs a display: runs COMMAND under a private Xvfb with Mesa's software
# OpenGL and SDL's dummy audio driver (a test may override the driver in its own env).
#   kize_add_gui_test(NAME name COMMAND cmd args... [ENVIRONMENT VAR=value...])
function(kize_add_gui_test)
    cmake_parse_arguments(T "" "NAME;WORKING_DIRECTORY" "COMMAND;ENVIRONMENT" ${ARGN})
    if(NOT T_WORKING_DIRECTORY)
        set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    add_test(NAME ${T_NAME} COMMAND ${KIZE_WITH_XVFB} ${T_COMMAND}
             WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy;${T_ENVIRONMENT}"
        LABELS gui TIMEOUT 300)
endfunction()
