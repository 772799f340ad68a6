# Runs one package check once the package step has made the files it reads, and says it is
# skipped before then, so that a build folder's plain `ctest` passes before any `cpack`.
#
# usage: cmake -D "FILES=FILE;..." -P packaged.cmake -- COMMAND...
# Says "SKIP:" (which the test takes for a skip) where a file is missing, or where the check
# itself skips (77); fails where the check fails.
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(packaged.cmake FILES)

foreach(file IN LISTS FILES)
    if(NOT EXISTS "${file}")
        message("SKIP: no package yet (${file}): run cpack, or cmake --workflow --preset "
                "release, first")
        return()
    endif()
endforeach()

# The output is kept, so that a skip's reason comes first, where the test looks for it.
execute_process(COMMAND ${options} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 77)
    string(REGEX REPLACE "^SKIP: " "" output "${output}")
    message("SKIP: ${output}")
    return()
endif()
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the check failed (${status})")
endif()
