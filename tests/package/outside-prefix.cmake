# Configures this project again with one install setting that puts a folder outside the
# prefix, and packs it: cpack must fail before it stages or makes anything, naming the setting
# as it was given. Nothing is built first: cpack, which builds what it packs, must refuse before.
#
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME -D CPACK=PATH -D SETTING=NAME=VALUE
#              -P outside-prefix.cmake [-- CONFIGURE_OPTION...]
#   BUILD      the folder of the build, made afresh
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(outside-prefix.cmake SOURCE BUILD GENERATOR CPACK SETTING)

file(REMOVE_RECURSE "${BUILD}")
step("the configure" "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BUILD}" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "-D${SETTING}" ${options})
step("the packing" MAY_FAIL "${CPACK}" -C Release --config "${BUILD}/CPackConfig.cmake"
    -B "${BUILD}")
message("${step_output}")

string(FIND "${step_said}" "lie outside it: ${SETTING}." names)
file(GLOB made LIST_DIRECTORIES true "${BUILD}/_CPack_Packages" "${BUILD}/*.tar.gz"
    "${BUILD}/*.zip" "${BUILD}/*.deb" "${BUILD}/*.cdx.json")
if(step_status EQUAL 0)
    message(FATAL_ERROR "packing ${SETTING} was not refused")
elseif(names EQUAL -1)
    message(FATAL_ERROR "packing failed without naming ${SETTING} as outside the prefix")
elseif(made)
    string(REPLACE ";" "\n  " made "${made}")
    message(FATAL_ERROR "packing ${SETTING} was refused only after it made:\n  ${made}")
endif()
