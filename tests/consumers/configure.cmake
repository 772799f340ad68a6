# Configures test_placeholder itself, as its own user would, and checks what came of it.
#
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME (-D NO_TESTS=ON | -D REFUSED=CODE)
#              -P configure.cmake [-- CONFIGURE_OPTION...]
#   NO_TESTS   it must configure without a warning of unused variables, build, and have no
#              tests and no test tools
#   REFUSED    the build folder's name holds the character of this ASCII code, which it must
#              refuse at once, naming the character
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(configure.cmake SOURCE BUILD GENERATOR)

file(REMOVE_RECURSE "${BUILD}")
set(dir "${BUILD}")
if(DEFINED REFUSED)
    string(ASCII ${REFUSED} character)
    set(dir "${BUILD}/odd${character}folder")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${dir}" -G "${GENERATOR}" ${options}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")

if(DEFINED REFUSED)
    string(FIND "${output}" "CMake cannot build in a folder whose path holds" says)
    string(FIND "${output}" "(${character})" names)
    if(status EQUAL 0)
        message(FATAL_ERROR "a build folder with ${character} in its path was not refused")
    elseif(says EQUAL -1 OR names EQUAL -1)
        message(FATAL_ERROR "a build folder with ${character} was refused without saying why")
    elseif(output MATCHES "Check for working CXX compiler")
        message(FATAL_ERROR
            "a build folder with ${character} was refused only after CMake's checks")
    endif()
    return()
endif()

if(NOT status EQUAL 0)
    message(FATAL_ERROR "the configure failed (${status})")
elseif(output MATCHES "Manually-specified variables were not used")
    message(FATAL_ERROR "the configure ignored a variable that was given")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${dir}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the build failed (${status})")
endif()
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${dir}" -N
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT output MATCHES "Total Tests: 0")
    message(FATAL_ERROR "tests were configured")
elseif(EXISTS "${dir}/tests")
    message(FATAL_ERROR "the test tools were configured: ${dir}/tests exists")
endif()
