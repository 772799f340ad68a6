# Builds a consumer project from scratch as its developer would (configure, build, ctest,
# install) and checks that test_placeholder served it: its one test is the placeholder and
# passes, and its install holds nothing, as the consumer installs nothing of its own.
#
# usage: cmake -D CONSUMER=DIR|FILE -D BUILD=DIR -D GENERATOR=NAME -D CONFIG=NAME
#              [-D EXAMPLE=NAME [-D INSTEAD=NAME] [-D TREE=DIR]]
#              [-D REFUSED=REGEX] [-D IN_SOURCE=ON] [-D MEMCHECK=ON]
#              [-D GIT=PATH -D REPOSITORY=DIR] [-D NM=PATH]
#              [-D COVERED=FILE -D LCOV=PATH -D GENHTML=PATH -D GCOV=PATH]
#              -P consumer.cmake [-- CONFIGURE_OPTION...]
#   EXAMPLE     CONSUMER is a Markdown file, and the consumer its example of this name as a
#               reader copies it (example.cmake), written into BUILD/source, changed only where
#               INSTEAD, TREE and REPOSITORY fill it in
#   INSTEAD     the example of this name, of the same file, takes the place of the line
#               find_package(test_placeholder ...) in EXAMPLE, as the README offers it
#   TREE        the source tree, which the consumer finds beside its CMakeLists.txt as
#               test_placeholder, a link to it: an example's path/to/ is left out
#   REFUSED     the consumer must instead fail to configure with a message that matches
#   IN_SOURCE   the consumer is copied into BUILD and configured there, in its source folder
#   MEMCHECK    its tests run under CTest's memcheck (ctest -T memcheck), which must find no
#               defect
#   REPOSITORY  a Git repository whose current commit, read now, the consumer is given as
#               TEST_PLACEHOLDER_REPOSITORY and TEST_PLACEHOLDER_GIT_TAG, which fill in an
#               example's <repository URL or local path> and <commit or tag>
#   NM          the test_placeholder the consumer built, read with this nm, must hold no C++
#               run-time of its own (std::ios_base::Init): its sanitizers load the shared one
#   COVERED     after the consumer's tests, lcov (with this GCOV) must report this source by
#               its own path, every line it counts there run, and genhtml must make a report
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/example.cmake") # documented_example
# The options after -- go to the consumer's configure.
script_arguments(consumer.cmake CONSUMER BUILD GENERATOR CONFIG)

# A consumer that must be refused fails to configure.
set(may_fail)
if(DEFINED REFUSED)
    set(may_fail MAY_FAIL)
endif()

if(DEFINED REPOSITORY)
    step("the consumer's commit's lookup"
        "${CMAKE_COMMAND}" -E env LC_ALL=C "${GIT}" -C "${REPOSITORY}" rev-parse HEAD)
    string(STRIP "${step_output}" commit)
    list(APPEND options "-DTEST_PLACEHOLDER_REPOSITORY=${REPOSITORY}"
        "-DTEST_PLACEHOLDER_GIT_TAG=${commit}")
endif()

file(REMOVE_RECURSE "${BUILD}")
if(DEFINED EXAMPLE)
    documented_example(project "${CONSUMER}" "${EXAMPLE}")
    if(DEFINED INSTEAD)
        documented_example(way "${CONSUMER}" "${INSTEAD}")
        string(REGEX MATCH "find_package\\(test_placeholder[^\n]*\n" line "${project}")
        if(NOT line)
            message(FATAL_ERROR "${CONSUMER}'s example ${EXAMPLE} has no line "
                                "find_package(test_placeholder ...) for ${INSTEAD} to replace")
        endif()
        string(REPLACE "${line}" "${way}" project "${project}")
    endif()
    # What the options fill in; all else stays as the document has it.
    if(DEFINED TREE)
        string(REPLACE "path/to/" "" project "${project}")
    endif()
    if(DEFINED REPOSITORY)
        string(REPLACE "<repository URL or local path>" "\"\${TEST_PLACEHOLDER_REPOSITORY}\""
            project "${project}")
        string(REPLACE "<commit or tag>" "\${TEST_PLACEHOLDER_GIT_TAG}" project "${project}")
    endif()
    message("The consumer, from ${CONSUMER}:\n${project}")
    file(WRITE "${BUILD}/source/CMakeLists.txt" "${project}")
    set(CONSUMER "${BUILD}/source")
    if(DEFINED TREE)
        file(CREATE_LINK "${TREE}" "${CONSUMER}/test_placeholder" SYMBOLIC)
    endif()
elseif(IN_SOURCE)
    # Writable, from a source tree that may be read-only.
    file(COPY "${CONSUMER}/" DESTINATION "${BUILD}" NO_SOURCE_PERMISSIONS)
    set(CONSUMER "${BUILD}")
endif()
step("the consumer's configure" ${may_fail}
    "${CMAKE_COMMAND}" -S "${CONSUMER}" -B "${BUILD}" -G "${GENERATOR}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}" --no-warn-unused-cli ${options})
if(DEFINED REFUSED)
    message("${step_output}")
    if(step_status EQUAL 0)
        message(FATAL_ERROR "the consumer configured, but must be refused")
    elseif(NOT step_output MATCHES "${REFUSED}")
        message(FATAL_ERROR "the consumer was refused without saying '${REFUSED}'")
    endif()
    return()
endif()

step("the consumer's build" "${CMAKE_COMMAND}" --build "${BUILD}" --config "${CONFIG}")
if(DEFINED NM)
    files_under(images "${BUILD}")
    list(FILTER images INCLUDE REGEX "/bin/[^/]+/test_placeholder$")
    if(NOT images)
        message(FATAL_ERROR "the consumer built no test_placeholder under ${BUILD}")
    endif()
    foreach(image IN LISTS images)
        step("nm of ${image}" "${CMAKE_COMMAND}" -E env LC_ALL=C "${NM}" --defined-only "${image}")
        if(step_output MATCHES "ios_base4InitC[12]Ev")
            message(FATAL_ERROR "${image} holds a C++ run-time of its own, beside the shared "
                                "one that its sanitizers load")
        endif()
    endforeach()
endif()
set(memcheck)
if(MEMCHECK)
    set(memcheck -T memcheck)
endif()
step("the consumer's ctest"
    "${CMAKE_CTEST_COMMAND}" --test-dir "${BUILD}" -C "${CONFIG}" --output-on-failure
    --no-tests=error ${memcheck})
message("${step_output}")
if(NOT step_output MATCHES "tests passed, 0 tests failed out of 1\n")
    message(FATAL_ERROR "the consumer's tests are not its one placeholder test")
endif()
# CTest's memcheck reports defects in its output, not in its status.
if(MEMCHECK AND NOT step_output MATCHES "\nMemory checking results:\n*$")
    message(FATAL_ERROR "the consumer's memcheck found defects, or did not run")
endif()

if(DEFINED COVERED)
    set(info "${BUILD}/coverage.info")
    step("the consumer's lcov" "${LCOV}" --capture --directory "${BUILD}" --gcov-tool "${GCOV}"
        --output-file "${info}")
    message("${step_output}")
    file(READ "${info}" coverage)
    string(FIND "${coverage}" "SF:${COVERED}\n" start)
    if(start EQUAL -1)
        string(REGEX MATCHALL "SF:[^\n]*" sources "${coverage}")
        string(REPLACE ";" "\n  " sources "${sources}")
        message(FATAL_ERROR "lcov reports no ${COVERED}, only:\n  ${sources}")
    endif()
    string(SUBSTRING "${coverage}" ${start} -1 record)
    string(FIND "${record}" "end_of_record" end)
    string(SUBSTRING "${record}" 0 ${end} record)
    message("${record}")
    if(NOT record MATCHES "\nDA:[0-9]+,[1-9]")
        message(FATAL_ERROR "lcov counts no line of ${COVERED} run")
    elseif(record MATCHES "\nDA:[0-9]+,0[,\n]")
        message(FATAL_ERROR "lcov counts a line of ${COVERED} that the tests did not run")
    endif()
    step("the consumer's genhtml" "${GENHTML}" --output-directory "${BUILD}/coverage" "${info}")
endif()

step("the consumer's install"
    "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${BUILD}/install" --config "${CONFIG}")
files_under(installed "${BUILD}/install")
if(installed)
    string(REPLACE ";" "\n  " installed "${installed}")
    message(FATAL_ERROR "installing the consumer installed test_placeholder's files:\n  ${installed}")
endif()
