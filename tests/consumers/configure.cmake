# Configures test_placeholder itself, as its own user would, and checks what came of it.
#
# Reads:
#   CTEST_PARALLEL_LEVEL (environment)  how many of OUTSIDE's tests run at once, as a plain
#                                       ctest runs them
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME
#              (-D NO_TESTS=ON | -D REFUSED=CODE | -D MAPPED_TO=DIR -D READELF=PATH
#               | -D OUTSIDE=DIR)
#              -P configure.cmake [-- CONFIGURE_OPTION...]
#   NO_TESTS   it must configure without a warning of unused variables, build, and have no
#              tests and no test tools
#   REFUSED    the build folder's name holds the character of this ASCII code, which it must
#              refuse at once, naming the character
#   MAPPED_TO  its Release build, whose options map SOURCE to DIR in the debug information,
#              must name its source there, read with READELF, and no folder as "."
#   OUTSIDE    its options name install folders in DIR, outside BUILD: the tests of its suite
#              that install or pack (labels installs and package) must pass, and leave DIR
#              not made
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(configure.cmake SOURCE BUILD GENERATOR)

file(REMOVE_RECURSE "${BUILD}")
set(dir "${BUILD}")
if(DEFINED REFUSED)
    string(ASCII ${REFUSED} character)
    set(dir "${BUILD}/odd${character}folder")
endif()
# The folder may hold a ";", which step() hands on within its argument.
step("the configure" MAY_FAIL "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${dir}" -G "${GENERATOR}"
    ${options})
set(status "${step_status}")
set(output "${step_output}")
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
step("the build" "${CMAKE_COMMAND}" --build "${dir}" --config Release)

if(DEFINED MAPPED_TO)
    # In the C locale, as every tool whose output is read: untranslated.
    step("readelf" "${CMAKE_COMMAND}" -E env LC_ALL=C "${READELF}" --debug-dump=info
        "${dir}/bin/Release/test_placeholder")
    # Each CU's name and folder, as "DW_AT_name : ... : <path>".
    string(REGEX MATCHALL "DW_AT_(name|comp_dir)[^\n]*" names "${step_output}")
    set(found OFF)
    foreach(line IN LISTS names)
        string(REGEX REPLACE ".*: " "" path "${line}")
        if(path STREQUAL "${MAPPED_TO}/placeholder/main.cpp")
            set(found ON)
        elseif(path MATCHES "^[.](/|$)")
            message(FATAL_ERROR "the debug information names a folder as \".\": ${line}")
        endif()
    endforeach()
    if(NOT found)
        string(REPLACE ";" "\n  " names "${names}")
        message(FATAL_ERROR "the debug information does not name "
                            "${MAPPED_TO}/placeholder/main.cpp:\n  ${names}")
    endif()
    return()
endif()

if(DEFINED OUTSIDE)
    file(REMOVE_RECURSE "${OUTSIDE}")
    # The tests that install or pack; under Wine, in the session that this test runs in. As
    # many at once as the caller's CTEST_PARALLEL_LEVEL says, as a plain ctest runs them.
    set(jobs)
    if(DEFINED ENV{CTEST_PARALLEL_LEVEL})
        set(jobs -j "$ENV{CTEST_PARALLEL_LEVEL}")
    endif()
    step("the suite" MAY_FAIL "${CMAKE_CTEST_COMMAND}" --test-dir "${dir}" -C Release ${jobs}
        -L "^(installs|package)$" --fixture-exclude-any wine --output-on-failure
        --no-tests=error)
    message("${step_output}")
    if(EXISTS "${OUTSIDE}")
        file(GLOB_RECURSE written LIST_DIRECTORIES false "${OUTSIDE}/*")
        string(REPLACE ";" "\n  " written "${written}")
        message(FATAL_ERROR "the suite wrote outside its build folder:\n  ${OUTSIDE}\n  ${written}")
    elseif(NOT step_status EQUAL 0)
        message(FATAL_ERROR "the suite failed (${step_status})")
    endif()
    return()
endif()

step("the listing of tests" "${CMAKE_CTEST_COMMAND}" --test-dir "${dir}" -N)
set(output "${step_output}")
message("${output}")
if(NOT output MATCHES "Total Tests: 0")
    message(FATAL_ERROR "tests were configured")
elseif(EXISTS "${dir}/tests")
    message(FATAL_ERROR "the test tools were configured: ${dir}/tests exists")
endif()
