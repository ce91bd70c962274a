# For the tests written as CMake scripts (cmake -P): each gathers what went wrong in a list and
# ends with report_failures(<list>), which fails the test with every entry on a line of its own.
function(report_failures failures)
    if(failures)
        string(REPLACE ";" "\n" text "${failures}")
        message(FATAL_ERROR "${text}")
    endif()
endfunction()
