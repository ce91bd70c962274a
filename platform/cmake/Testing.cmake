# Test helpers of the platform's tests, which a project around it (the game) uses for its own.
# Every gtest_discover_tests in the platform's and the game's tests lists its tests with
# DISCOVERY_TIMEOUT 300: only a hang guard. CMake's default of 5 s failed the build when a
# sanitizer build's test program was listed on a loaded machine.
# Imported targets are directory-scoped, so every including directory looks GTest up itself.
find_package(GTest REQUIRED)
include_guard(GLOBAL)
include(GoogleTest)

set(KIZE_WITH_XVFB ${CMAKE_CURRENT_LIST_DIR}/../tests/support/with-xvfb.sh CACHE INTERNAL "")

# Lanes. Every test is in exactly one, as a CTest label, so that a maintainer runs the smallest
# lane that covers a change (ctest -L <lane>) and the lanes together are the whole suite:
#   fast     in-process: no X server, no browser, no network
#   gui      real frames, windows, X input and sound of this machine's build (Xvfb, openbox, weston)
#   targets  what builds or runs another target: the page, Windows, arm64, the packages, clean roots
# A test registered without a lane stops the configure (kize_check_lanes). Each lane also has a
# build target, kize_lane_<lane>, that builds what its tests run.
set(KIZE_LANES fast gui targets CACHE INTERNAL "")

# The targets a test's command names ($<TARGET_FILE:t>, or a target as the program itself).
function(_kize_command_targets out)
    set(found)
    foreach(arg ${ARGN})
        string(REGEX MATCHALL "\\$<TARGET_FILE:[^>]+>" refs "${arg}")
        foreach(ref ${refs})
            string(REGEX REPLACE "^\\$<TARGET_FILE:(.+)>$" "\\1" target "${ref}")
            list(APPEND found ${target})
        endforeach()
    endforeach()
    list(GET ARGN 0 program)
    if(TARGET "${program}")
        list(APPEND found ${program})
    endif()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# At the end of a directory that registers tests: each of its tests carries exactly one lane
# (a later set_tests_properties(... LABELS ...) would have replaced it).
function(_kize_check_directory_lanes)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test ${tests})
        get_test_property(${test} LABELS labels)
        set(lanes)
        foreach(label ${labels})
            if(label IN_LIST KIZE_LANES)
                list(APPEND lanes ${label})
            endif()
        endforeach()
        list(LENGTH lanes count)
        if(NOT count EQUAL 1)
            message(FATAL_ERROR "test '${test}' (${CMAKE_CURRENT_SOURCE_DIR}) is in ${count} lanes "
                "(labels: ${labels}); every test is in exactly one of: ${KIZE_LANES}")
        endif()
    endforeach()
endfunction()

function(_kize_watch_directory)
    get_property(watched DIRECTORY PROPERTY KIZE_LANES_WATCHED)
    if(NOT watched)
        set_property(DIRECTORY PROPERTY KIZE_LANES_WATCHED TRUE)
        cmake_language(DEFER CALL _kize_check_directory_lanes)
    endif()
endfunction()

function(_kize_check_lane lane)
    if(NOT lane IN_LIST KIZE_LANES)
        message(FATAL_ERROR "no lane '${lane}': the lanes are ${KIZE_LANES}")
    endif()
endfunction()

# kize_lane_needs(<lane> <target>...): the lane's build target builds these too (a program a test
# starts by its path, say).
function(kize_lane_needs lane)
    _kize_check_lane(${lane})
    set_property(GLOBAL APPEND PROPERTY KIZE_LANE_TARGETS_${lane} ${ARGN})
endfunction()

# kize_test(NAME name LANE lane COMMAND cmd args... [WORKING_DIRECTORY dir] [ENVIRONMENT VAR=value...]
#           [LABELS more...] [NEEDS target...])
# add_test in a lane; LABELS adds labels of its own (web, windows, ...) for narrower filters.
function(kize_test)
    cmake_parse_arguments(T "" "NAME;LANE;WORKING_DIRECTORY" "COMMAND;ENVIRONMENT;LABELS;NEEDS" ${ARGN})
    if(NOT T_NAME OR NOT T_COMMAND OR NOT T_LANE)
        message(FATAL_ERROR "kize_test: NAME, LANE and COMMAND are required (${ARGN})")
    endif()
    _kize_check_lane(${T_LANE})
    if(NOT T_WORKING_DIRECTORY)
        set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    add_test(NAME ${T_NAME} COMMAND ${T_COMMAND} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LANE};${T_LABELS}")
    if(T_ENVIRONMENT)
        set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
    endif()
    _kize_command_targets(targets ${T_COMMAND})
    kize_lane_needs(${T_LANE} ${targets} ${T_NEEDS})
    set_property(GLOBAL APPEND PROPERTY KIZE_LANED_TESTS ${T_NAME})
    _kize_watch_directory()
endfunction()

# A test that needs a display: runs COMMAND under a private Xvfb with Mesa's software
# OpenGL and SDL's dummy audio driver (a test may override the driver in its own env).
# In the gui lane unless LANE says otherwise.
#   kize_add_gui_test(NAME name COMMAND cmd args... [LANE lane] [ENVIRONMENT VAR=value...]
#                     [LABELS more...] [NEEDS target...])
function(kize_add_gui_test)
    cmake_parse_arguments(T "" "NAME;LANE;WORKING_DIRECTORY" "COMMAND;ENVIRONMENT;LABELS;NEEDS" ${ARGN})
    if(NOT T_LANE)
        set(T_LANE gui)
    endif()
    _kize_command_targets(targets ${T_COMMAND})
    set(wd)
    if(T_WORKING_DIRECTORY)
        set(wd WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    endif()
    kize_test(NAME ${T_NAME} LANE ${T_LANE} ${wd} COMMAND ${KIZE_WITH_XVFB} ${T_COMMAND}
              ENVIRONMENT LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ${T_ENVIRONMENT}
              LABELS ${T_LABELS} NEEDS ${targets} ${T_NEEDS})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 300)
endfunction()

# kize_discover_tests(<target> LANE <lane> [gtest_discover_tests arguments...]): the program's
# GoogleTest cases, each a test in the lane. DISCOVERY_TIMEOUT 300 unless given.
function(kize_discover_tests target)
    cmake_parse_arguments(T "" "LANE;DISCOVERY_TIMEOUT" "PROPERTIES" ${ARGN})
    if(NOT T_LANE)
        message(FATAL_ERROR "kize_discover_tests(${target}): LANE is required")
    endif()
    _kize_check_lane(${T_LANE})
    if(NOT T_DISCOVERY_TIMEOUT)
        set(T_DISCOVERY_TIMEOUT 300)
    endif()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${T_DISCOVERY_TIMEOUT} ${T_UNPARSED_ARGUMENTS}
                         PROPERTIES LABELS ${T_LANE} ${T_PROPERTIES})
    # The file that lists them at test time is the one just added to the directory.
    get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
    list(GET includes -1 listing)
    set_property(GLOBAL APPEND PROPERTY KIZE_LANED_LISTINGS ${listing})
    kize_lane_needs(${T_LANE} ${target})
endfunction()

# At the end of the top-level CMakeLists: every test of every directory was registered in a lane
# (a plain add_test or gtest_discover_tests stops the configure, naming it), and the lanes' build
# targets are made.
function(kize_check_lanes)
    get_property(laned GLOBAL PROPERTY KIZE_LANED_TESTS)
    get_property(listed GLOBAL PROPERTY KIZE_LANED_LISTINGS)
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
    set(stray)
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
        get_property(tests DIRECTORY ${dir} PROPERTY TESTS)
        foreach(test ${tests})
            if(NOT test IN_LIST laned)
                list(APPEND stray "${test} (${dir})")
            endif()
        endforeach()
        get_property(includes DIRECTORY ${dir} PROPERTY TEST_INCLUDE_FILES)
        foreach(listing ${includes})
            if(NOT listing IN_LIST listed)
                get_filename_component(name ${listing} NAME)
                list(APPEND stray "the GoogleTest cases listed by ${name} (${dir})")
            endif()
        endforeach()
    endwhile()
    if(stray)
        list(JOIN stray "\n  " stray)
        message(FATAL_ERROR "tests registered without a lane (use kize_test, kize_add_gui_test or "
            "kize_discover_tests with LANE fast, gui or targets):\n  ${stray}")
    endif()
    foreach(lane ${KIZE_LANES})
        get_property(targets GLOBAL PROPERTY KIZE_LANE_TARGETS_${lane})
        list(REMOVE_DUPLICATES targets)
        add_custom_target(kize_lane_${lane})
        if(targets)
            add_dependencies(kize_lane_${lane} ${targets})
        endif()
    endforeach()
endfunction()

# kize_build_paths(<target> NAME VALUE [NAME VALUE ...])
# Gives a test program the build's paths (VALUE may be $<TARGET_FILE:...>) as `const char NAME[]`,
# declared in every source of <target> by a forced include. A path passed as -DNAME="..." would put
# the clone's folder into every object's compile line, so that a compiler cache keyed by it
# (scripts/lib/compiler-cache.sh) would compile each of those sources again in each clone; here the
# paths are in one generated source of a few lines, and the rest are the same in every clone.
function(kize_build_paths target)
    set(declared "// Generated by kize_build_paths (platform/cmake/Testing.cmake): where the build put\n// what this test program reads or runs.\n#pragma once\n")
    set(defined "#include \"${target}_build_paths.h\"\n")
    set(args ${ARGN})
    list(LENGTH args count)
    math(EXPR odd "${count} % 2")
    if(count EQUAL 0 OR odd)
        message(FATAL_ERROR "kize_build_paths(${target} NAME VALUE ...): names and values in pairs")
    endif()
    while(args)
        list(POP_FRONT args name value)
        string(REPLACE "\\" "\\\\" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(APPEND declared "extern const char ${name}[];\n")
        string(APPEND defined "const char ${name}[] = \"${value}\";\n")
    endwhile()
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${target}_build_paths)
    file(GENERATE OUTPUT ${stem}.h CONTENT "${declared}")
    file(GENERATE OUTPUT ${stem}.cpp CONTENT "${defined}")
    target_sources(${target} PRIVATE ${stem}.cpp)
    target_compile_options(${target} PRIVATE "SHELL:-include ${stem}.h")
endfunction()
