# A back end that lacks one piece of the contract, for each piece in turn: the null back end's
# library with that one symbol made local to its object (objcopy --localize-symbol), as if the
# back end had never defined it. Each link must fail and name the piece; the library untouched
# must link, so a failure is the missing piece's and not the command's.
#   cmake -DHEADER=.../backend.h -DCONTRACT_MODULE=.../Contract.cmake -DLIBRARY=libraylib_null.a
#         -DMAIN=main.o -DCXX=c++ -DLINK_OPTIONS="a|b" -DNM=nm -DOBJCOPY=objcopy -DWORK=dir -P lacking_one.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/failures.cmake)
include(${CONTRACT_MODULE})
platform_contract_symbols(${HEADER} symbols kinds)
string(REPLACE "|" ";" link_options "${LINK_OPTIONS}")
file(MAKE_DIRECTORY ${WORK})

# The library's own names for each symbol (C++ ones are mangled), read beside their demangled
# form, line for line.
foreach(form raw demangled)
    set(flag)
    if(form STREQUAL "demangled")
        set(flag --demangle)
    endif()
    execute_process(COMMAND ${NM} --defined-only --extern-only --format=posix ${flag} ${LIBRARY}
                    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NM} could not list ${LIBRARY}")
    endif()
    # Brackets ([abi:cxx11]) would bind list items together.
    string(REPLACE "[" "<" listing "${listing}")
    string(REPLACE "]" ">" listing "${listing}")
    string(REPLACE ";" "," listing "${listing}")
    string(REPLACE "\n" ";" ${form} "${listing}")
endforeach()
list(LENGTH raw lines)
list(LENGTH demangled lines_demangled)
if(NOT lines EQUAL lines_demangled)
    message(FATAL_ERROR "${NM} listed ${lines} names, demangled ${lines_demangled}")
endif()

function(link_with library out_result out_output)
    execute_process(COMMAND ${CXX} ${link_options} ${MAIN} ${library} -lm -o ${WORK}/program
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${out_result} ${status} PARENT_SCOPE)
    set(${out_output} "${out}${err}" PARENT_SCOPE)
endfunction()

link_with(${LIBRARY} status output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the null back end does not link as it is:\n${output}")
endif()

# "backend::Open(int, ...) T 0 0" demangled, "WaitTime T 0 0", "backend::kName R 0 0".
foreach(raw_line demangled_line IN ZIP_LISTS raw demangled)
    if(NOT demangled_line MATCHES "^([^ (]+)(\\(.*\\))? [A-Za-z] ")
        continue()
    endif()
    set(symbol ${CMAKE_MATCH_1})
    if(symbol IN_LIST symbols)
        string(REGEX MATCH "^[^ ]+" name "${raw_line}")
        list(APPEND defined_${symbol} ${name})
    endif()
endforeach()

set(failures)
foreach(symbol ${symbols})
    set(found "${defined_${symbol}}")
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        list(APPEND failures "${symbol}: the null back end defines it ${count} times")
        continue()
    endif()
    execute_process(COMMAND ${OBJCOPY} --localize-symbol=${found} ${LIBRARY} ${WORK}/lacking.a RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${OBJCOPY} could not take ${symbol} out of ${LIBRARY}")
    endif()
    link_with(${WORK}/lacking.a status output)
    if(status EQUAL 0)
        list(APPEND failures "${symbol}: a back end without it linked")
    elseif(NOT output MATCHES "undefined reference to `${symbol}[('][^\n]*")
        list(APPEND failures "${symbol}: the failed link did not name it:\n${output}")
    endif()
endforeach()
file(REMOVE ${WORK}/lacking.a ${WORK}/program)
report_failures("${failures}")
list(LENGTH symbols count)
message(STATUS "a back end lacking any one of the ${count} symbols fails its link naming it")
