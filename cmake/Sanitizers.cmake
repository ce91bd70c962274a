# KIZE_SANITIZE: everything built with AddressSanitizer and UndefinedBehaviorSanitizer, but for
# the host tools (kize_host_tool): what the build runs on the build machine, whose output must
# not depend on the sanitizers, and a library preloaded into the game under test, which cannot
# bring the sanitizers' runtime along.
set(KIZE_SANITIZER_COMPILE_OPTIONS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
set(KIZE_SANITIZER_LINK_OPTIONS -fsanitize=address,undefined)
if(KIZE_SANITIZE)
    add_compile_options(${KIZE_SANITIZER_COMPILE_OPTIONS})
    add_link_options(${KIZE_SANITIZER_LINK_OPTIONS})
endif()

# kize_host_tool(<name> [MODULE] <sources>...): an executable (with MODULE, a library to preload)
# built as everything else is, warnings included, but without the sanitizers.
function(kize_host_tool name)
    cmake_parse_arguments(T "MODULE" "" "" ${ARGN})
    if(T_MODULE)
        add_library(${name} MODULE ${T_UNPARSED_ARGUMENTS})
    else()
        add_executable(${name} ${T_UNPARSED_ARGUMENTS})
    endif()
    foreach(kind COMPILE LINK)
        get_target_property(options ${name} ${kind}_OPTIONS)
        if(options)
            list(REMOVE_ITEM options ${KIZE_SANITIZER_${kind}_OPTIONS})
            set_target_properties(${name} PROPERTIES ${kind}_OPTIONS "${options}")
        endif()
    endforeach()
endfunction()
