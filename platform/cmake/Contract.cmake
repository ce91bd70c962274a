# The back end's contract read from its header (src/contract/backend.h), so that the list of what
# a back end defines is written once: the build makes contract.cpp from it, and the tests of a
# missing piece take their list from it too.
#
# platform_contract_symbols(<header> <symbols> <kinds>): every name the header declares, qualified
# (backend::Open, WaitTime), and for each, `function` or `variable`. The header holds structs and
# declarations inside `namespace backend { }` and `extern "C" { }`; anything else it cannot read
# stops with an error, so a declaration is never left out unnoticed.
function(platform_contract_symbols header out_symbols out_kinds)
    file(READ ${header} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    # Types are not symbols.
    string(REGEX REPLACE "struct [A-Za-z_0-9]+ ?{[^{}]*} ?;" "" text "${text}")

    set(symbols)
    set(kinds)
    string(STRIP "${text}" text)
    while(NOT text STREQUAL "")
        if(text MATCHES "^namespace ([A-Za-z_0-9]+) ?{([^{}]*)}(.*)$")
            set(prefix "${CMAKE_MATCH_1}::")
            set(block "${CMAKE_MATCH_2}")
            set(text "${CMAKE_MATCH_3}")
        elseif(text MATCHES "^extern \"C\" ?{([^{}]*)}(.*)$")
            set(prefix "")
            set(block "${CMAKE_MATCH_1}")
            set(text "${CMAKE_MATCH_2}")
        else()
            string(SUBSTRING "${text}" 0 60 start)
            message(FATAL_ERROR "${header}: cannot read the contract at: ${start}")
        endif()
        string(REPLACE ";" "\n" block "${block}")
        string(REGEX MATCHALL "[^\n]+" statements "${block}")
        foreach(statement ${statements})
            string(STRIP "${statement}" statement)
            if(statement STREQUAL "")
                continue()
            elseif(statement MATCHES "=|^(using|typedef|constexpr|static|inline|template|enum|class|union) ")
                message(FATAL_ERROR "${header}: not a declaration of the contract: ${statement}")
            elseif(statement MATCHES "^[^(]*[^A-Za-z_0-9(]([A-Za-z_][A-Za-z_0-9]*) ?\\(.*\\)( noexcept)?$")
                list(APPEND symbols "${prefix}${CMAKE_MATCH_1}")
                list(APPEND kinds function)
            elseif(statement MATCHES "^extern [^(]*[^A-Za-z_0-9]([A-Za-z_][A-Za-z_0-9]*)$")
                list(APPEND symbols "${prefix}${CMAKE_MATCH_1}")
                list(APPEND kinds variable)
            else()
                message(FATAL_ERROR "${header}: not a declaration of the contract: ${statement}")
            endif()
        endforeach()
        string(STRIP "${text}" text)
    endwhile()
    if(NOT symbols)
        message(FATAL_ERROR "${header}: no symbol found")
    endif()
    set(${out_symbols} "${symbols}" PARENT_SCOPE)
    set(${out_kinds} "${kinds}" PARENT_SCOPE)
endfunction()

# platform_contract_source(<header> <output>): writes contract.cpp, which references every symbol
# of the contract from InitWindow (contract::Count), so that a back end missing any of them fails
# the link of every program with a message that names it, not only of those that call it. The
# header is a configure dependency: a symbol added there is in the next build's list.
function(platform_contract_source header output)
    platform_contract_symbols(${header} symbols kinds)
    set(references)
    foreach(symbol kind IN ZIP_LISTS symbols kinds)
        if(kind STREQUAL "variable")
            string(APPEND references "    &${symbol},\n")
        else()
            string(APPEND references "    Address(&${symbol}),\n")
        endif()
    endforeach()
    cmake_path(GET header FILENAME name)
    file(CONFIGURE OUTPUT ${output} @ONLY CONTENT [[
// Made by the build from @name@ (platform/cmake/Contract.cmake): every symbol a back end defines,
// referenced from InitWindow.
#include "@name@"

namespace contract {

int Count();

template <typename T> const void *Address(T *symbol) { return reinterpret_cast<const void *>(symbol); }

extern const void *const kEverySymbol[];
const void *const kEverySymbol[] = {
@references@};

int Count() { return static_cast<int>(sizeof kEverySymbol / sizeof kEverySymbol[0]); }

}  // namespace contract
]])
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
endfunction()
