# A back end sees only the contract (src/contract/): its files name no shared header by a path
# of their own, and with the include path they are built with, a file that reaches into a shared
# module's internals does not compile, while one that keeps to the contract does.
#   cmake -DSOURCE_DIR=platform/src -DCXX=c++ -DINCLUDES="a|b" -DWORK=dir -P headers.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/failures.cmake)
set(failures)

# The shared modules' private headers: whatever of src/ is not a module.
file(GLOB private_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h)
file(GLOB backend_files ${SOURCE_DIR}/sdl/*.cpp ${SOURCE_DIR}/sdl/*.h ${SOURCE_DIR}/web/*.cpp ${SOURCE_DIR}/web/*.h
     ${SOURCE_DIR}/null/*.cpp ${SOURCE_DIR}/null/*.h)
foreach(file ${backend_files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
            continue()
        endif()
        set(named ${CMAKE_MATCH_1})
        cmake_path(GET named FILENAME base)
        if(named MATCHES "^/|(^|/)\\.\\.(/|$)" OR (line MATCHES "\"" AND base IN_LIST private_headers))
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${SOURCE_DIR})
            list(APPEND failures "${file} includes ${named}: a back end may include only the contract")
        endif()
    endforeach()
endforeach()
list(LENGTH backend_files count)
if(count LESS 3)
    message(FATAL_ERROR "no back end found in ${SOURCE_DIR}")
endif()

# Each case: whether it compiles, the word the compiler's error must name, and a back-end file.
set(flags -std=c++20 -fsyntax-only)
string(REPLACE "|" ";" includes "${INCLUDES}")
foreach(dir ${includes})
    list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK})
set(case_names)
macro(add_case name expect needle code)
    list(APPEND case_names ${name})
    set(expect_${name} ${expect})
    set(needle_${name} "${needle}")
    set(code_${name} "${code}")
endmacro()
add_case(contract compiles "" [[
#include "backend.h"
#include "gl.h"
#include "shared.h"
void Feed() {
    input::KeyDown(KEY_A);
    gamepad::Button(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    touch::Down(1, Vector2{1, 2});
    core::Resized(640, 480, 640, 480);
    timing::Resume();
    batch::Flush();
}
]])
foreach(header ${private_headers})
    string(MAKE_C_IDENTIFIER ${header} name)
    add_case(${name} fails ${header} "#include \"${header}\"\n")
endforeach()
foreach(device input gamepad touch)
    add_case(${device}_begin_poll fails BeginPoll "#include \"shared.h\"\nvoid Feed() { ${device}::BeginPoll(); }\n")
endforeach()
add_case(batch_internals fails PushQuad "#include \"shared.h\"\nvoid Draw() { batch::PushQuad(0, nullptr); }\n")

foreach(name ${case_names})
    file(WRITE ${WORK}/${name}.cpp "${code_${name}}")
    execute_process(COMMAND ${CXX} ${flags} ${WORK}/${name}.cpp RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expect_${name} STREQUAL "compiles")
        if(NOT status EQUAL 0)
            list(APPEND failures "${name}: a back-end file keeping to the contract does not compile:\n${out}${err}")
        endif()
    elseif(status EQUAL 0)
        list(APPEND failures "${name}: a back-end file compiled that reaches past the contract")
    else()
        string(FIND "${err}" "${needle_${name}}" at)
        if(at EQUAL -1)
            list(APPEND failures "${name}: the error does not name ${needle_${name}}:\n${err}")
        endif()
    endif()
endforeach()

report_failures("${failures}")
list(LENGTH case_names cases)
message(STATUS "${count} back-end files include only the contract; ${cases} scratch files compiled as expected")
