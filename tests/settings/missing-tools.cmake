# Configures test_placeholder with one of its toolchain files where PATH holds none of the
# toolchain's programs, and checks that the configure stops before CMake looks for a compiler,
# with the one message that names what is missing and the Debian packages that give it.
#
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME -D MAKE_PROGRAM=PATH
#              -D TOOLCHAIN=FILE -D MISSING=TEXT -D PACKAGES=TEXT
#              -P missing-tools.cmake [-- CONFIGURE_OPTION...]
#   MISSING   what the message must say was not found, the first of the tools it names
#   PACKAGES  the packages it must say to install, the first of them
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(missing-tools.cmake SOURCE BUILD GENERATOR MAKE_PROGRAM TOOLCHAIN MISSING
                 PACKAGES)

file(REMOVE_RECURSE "${BUILD}")
file(MAKE_DIRECTORY "${BUILD}/empty")
step("the configure" MAY_FAIL "${CMAKE_COMMAND}" -E env "PATH=${BUILD}/empty"
    "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BUILD}/build" -G "${GENERATOR}"
    "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" ${options})
message("${step_output}")
# The message is folded into lines, and indented, where CMake prints it: step_said has it as
# one line.
string(FIND "${step_said}" "needs what was not found: ${MISSING}" names)
string(FIND "${step_said}" "On Debian or Ubuntu: sudo apt-get install ${PACKAGES}" says)
if(step_status EQUAL 0)
    message(FATAL_ERROR "the configure passed without ${MISSING}")
elseif(names EQUAL -1 OR says EQUAL -1)
    message(FATAL_ERROR "the configure failed without naming ${MISSING} and the packages "
                        "${PACKAGES}")
elseif(step_said MATCHES "compiler identification")
    message(FATAL_ERROR "the configure looked for a compiler before it stopped")
endif()
