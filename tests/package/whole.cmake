# Reads a package file whole with the tool that its kind is checked with (packaging/kinds.cmake),
# and stops unless every read succeeds.
#
# usage: cmake -D SETTINGS=FILE -D PACKAGE=FILE -P whole.cmake
#   SETTINGS   the packaging's settings file, which names the tools
#   PACKAGE    the package file, of any kind
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../packaging/kinds.cmake")
script_arguments(whole.cmake SETTINGS PACKAGE)

tp_kind(package "${PACKAGE}" "${SETTINGS}")
foreach(read IN LISTS package_reads)
    separate_arguments(options UNIX_COMMAND "${read}")
    step("${package_check} ${read} ${PACKAGE}" "${package_check}" ${options} "${PACKAGE}")
endforeach()
