# Links the shared modules without a back end and checks that the linker names every symbol of
# the contract (the list referenced in src/contract.cpp) as missing: a back end that lacks one
# fails its link with a message that names it.
#   cmake -DBUILD_DIR=... -DCONTRACT=.../contract.cpp -P missing_piece.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target platform_without_backend
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
    message(FATAL_ERROR "a program with no back end linked")
endif()
file(READ ${CONTRACT} contract)
string(REGEX MATCHALL "&(backend::)?[A-Za-z0-9]+\\)?" symbols "${contract}")
list(LENGTH symbols count)
if(count LESS 30)
    message(FATAL_ERROR "only ${count} symbols found in ${CONTRACT}")
endif()
set(unnamed)
foreach(symbol ${symbols})
    string(REGEX REPLACE "^&|\\)$" "" name "${symbol}")
    string(FIND "${out}${err}" "undefined reference to `${name}" at)
    if(at EQUAL -1)
        list(APPEND unnamed ${name})
    endif()
endforeach()
if(unnamed)
    message(FATAL_ERROR "the link did not name: ${unnamed}\n${out}${err}")
endif()
message(STATUS "the link failed naming all ${count} symbols of the contract")
