# Builds a Meson consumer project from scratch as its developer would (setup, test, install)
# and checks that test_placeholder served it: the setup warns of nothing, its one test is the
# placeholder and passes, writing the line, and its install holds nothing, as the consumer
# installs nothing of its own.
#
# usage: cmake -D CONSUMER=FILE -D EXAMPLE=NAME -D BUILD=DIR -D MESON=PATH -D NINJA=PATH
#              -D CXX=PATH -D LINE=TEXT [-D SOURCE=DIR] [-D FOUND=PATH]
#              -P meson.cmake [-- SETUP_OPTION...]
#   CONSUMER  a Markdown file, whose example EXAMPLE is the consumer's meson.build as a reader
#             copies it (example.cmake), changed only where FOUND fills it in
#   LINE      the line the placeholder must write
#   SOURCE    the source tree, which the consumer gets as subprojects/test_placeholder
#   FOUND     the program that the setup must say find_program found, whose folder fills in
#             the example's <bindir>
# Meson runs this build's CMake, the NINJA given and the compiler CXX. Where no symbolic link
# can be made to SOURCE, tests/consumers/CMakeLists.txt skips the test instead.
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/example.cmake") # documented_example
script_arguments(meson.cmake CONSUMER EXAMPLE BUILD MESON NINJA CXX LINE)

# meson(NAME ARGUMENT...): runs one meson step (step()), with the NINJA and CXX given, and
# shows its output, which it keeps in step_output. Each ARGUMENT stays whole, as in step().
function(meson name)
    cmake_parse_arguments(PARSE_ARGV 1 meson "" "" "")
    step("the consumer's meson ${name}" "${CMAKE_COMMAND}" -E env "NINJA=${NINJA}" "CXX=${CXX}"
        "${MESON}" ${meson_UNPARSED_ARGUMENTS})
    message("${step_output}")
    set(step_output "${step_output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${BUILD}")
documented_example(project "${CONSUMER}" "${EXAMPLE}")
if(DEFINED FOUND)
    # Within a Meson string, which escapes "\" and "'".
    get_filename_component(bindir "${FOUND}" DIRECTORY)
    string(REPLACE "\\" "\\\\" bindir "${bindir}")
    string(REPLACE "'" "\\'" bindir "${bindir}")
    string(REPLACE "<bindir>" "${bindir}" project "${project}")
endif()
message("The consumer, from ${CONSUMER}:\n${project}")
file(WRITE "${BUILD}/src/meson.build" "${project}")
if(DEFINED SOURCE)
    # Meson takes a subproject only from subprojects/<name>; a link gives it the tree as it is.
    file(MAKE_DIRECTORY "${BUILD}/src/subprojects")
    file(CREATE_LINK "${SOURCE}" "${BUILD}/src/subprojects/test_placeholder" SYMBOLIC)
endif()
# This build's CMake, not whichever is first on PATH. A Meson string escapes "\" and "'".
string(REPLACE "\\" "\\\\" cmake "${CMAKE_COMMAND}")
string(REPLACE "'" "\\'" cmake "${cmake}")
file(WRITE "${BUILD}/native.ini" "[binaries]\ncmake = '${cmake}'\n")

meson(setup setup "${BUILD}/build" "${BUILD}/src" "--native-file=${BUILD}/native.ini" ${options})
string(FIND "${step_output}" "WARNING" warning)
if(NOT warning EQUAL -1)
    message(FATAL_ERROR "the consumer's meson setup warned")
endif()
if(DEFINED FOUND)
    string(FIND "${step_output}" "Program test_placeholder found: YES (${FOUND})" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "find_program did not find ${FOUND}")
    endif()
endif()

meson(test test -C "${BUILD}/build")
if(NOT step_output MATCHES "\nOk: +1 *\n" OR NOT step_output MATCHES "\nSkipped: +0 *\n")
    message(FATAL_ERROR "the consumer's tests are not its one placeholder test")
endif()
# What the test wrote, as Meson's log keeps it.
file(READ "${BUILD}/build/meson-logs/testlog.txt" log)
string(FIND "${log}" "\n${LINE}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "the consumer's test did not write the placeholder's line")
endif()

meson(install install -C "${BUILD}/build" "--destdir=${BUILD}/destdir")
files_under(installed "${BUILD}/destdir")
if(installed)
    string(REPLACE ";" "\n  " installed "${installed}")
    message(FATAL_ERROR "installing the consumer installed test_placeholder's files:\n  ${installed}")
endif()
