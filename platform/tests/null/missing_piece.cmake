# Links the shared modules without a back end and checks that the linker names every symbol of
# the contract (every declaration of src/contract/backend.h) as missing: a back end that lacks
# one fails its link with a message that names it.
#   cmake -DBUILD_DIR=... -DHEADER=.../backend.h -DCONTRACT_MODULE=.../Contract.cmake -P missing_piece.cmake
cmake_minimum_required(VERSION 3.25)
include(${CONTRACT_MODULE})
platform_contract_symbols(${HEADER} symbols kinds)

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target platform_without_backend
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
    message(FATAL_ERROR "a program with no back end linked")
endif()
set(unnamed)
foreach(name ${symbols})
    string(FIND "${out}${err}" "undefined reference to `${name}" at)
    if(at EQUAL -1)
        list(APPEND unnamed ${name})
    endif()
endforeach()
if(unnamed)
    message(FATAL_ERROR "the link did not name: ${unnamed}\n${out}${err}")
endif()
list(LENGTH symbols count)
message(STATUS "the link failed naming all ${count} symbols of the contract")
