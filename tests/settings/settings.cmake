# Gives test_placeholder one setting where its user would, and checks that it is refused,
# saying which setting and value and what it takes, or that it is taken.
#
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME -D WHERE=WHERE -D SETTING=NAME
#              -D VALUE=VALUE -D OUTCOME=refused|taken -D TEXT=TEXT [-D PACKED=DIR]
#              -P settings.cmake [-- CONFIGURE_OPTION...]
#   WHERE    configure    -D SETTING=VALUE at the configure of SOURCE, in BUILD
#            packed       the same, then the build is made and packed (its own build type),
#                         which must warn of nothing
#            cpack        -D SETTING=VALUE to cpack, packing PACKED, a Release build, into BUILD
#            environment  SETTING=VALUE in cpack's environment, the same way
#   OUTCOME  refused: the step fails, and its output holds SETTING=VALUE and TEXT, and a packing
#            leaves no package; taken: the step passes, and its output holds TEXT (if not
#            empty) once
# The packing takes SOURCE_DATE_EPOCH=1700000000, unless the row gives it, so that it needs no
# Git and warns of no time.
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(settings.cmake SOURCE BUILD GENERATOR WHERE SETTING VALUE OUTCOME TEXT)

file(REMOVE_RECURSE "${BUILD}")
set(setting "${SETTING}=${VALUE}")
set(packing "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=1700000000)
if(WHERE STREQUAL "environment")
    list(APPEND packing "${setting}")
endif()
list(APPEND packing "${CMAKE_CPACK_COMMAND}")

if(WHERE MATCHES "^(configure|packed)$")
    step("the configure" MAY_FAIL "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BUILD}"
        -G "${GENERATOR}" ${options} "-D${setting}")
elseif(WHERE STREQUAL "cpack")
    step("the packing" MAY_FAIL ${packing} --config "${PACKED}/CPackConfig.cmake" -C Release
        -B "${BUILD}" -D "${setting}")
elseif(WHERE STREQUAL "environment")
    step("the packing" MAY_FAIL ${packing} --config "${PACKED}/CPackConfig.cmake" -C Release
        -B "${BUILD}")
else()
    message(FATAL_ERROR "settings.cmake: WHERE=${WHERE} is none of configure, packed, cpack "
                        "and environment")
endif()
message("${step_output}")

# The messages are folded into lines, and indented, where CMake prints them: the output as one
# line (step_said) holds the text as one line.
set(output "${step_said}")
string(REGEX REPLACE "[ \t\r\n]+" " " text "${TEXT}")
if(OUTCOME STREQUAL "refused")
    string(FIND "${output}" "${setting}" names)
    string(FIND "${output}" "${text}" says)
    if(step_status EQUAL 0)
        message(FATAL_ERROR "${setting} was taken")
    elseif(names EQUAL -1 OR says EQUAL -1)
        message(FATAL_ERROR "${setting} was refused without naming it, with its value, and "
                            "saying \"${text}\"")
    endif()
    if(WHERE MATCHES "cpack|environment")
        file(GLOB made "${BUILD}/*.tar.gz" "${BUILD}/*.zip" "${BUILD}/*.deb")
        if(made)
            message(FATAL_ERROR "the packing that refused ${setting} made ${made}")
        endif()
    endif()
    return()
elseif(NOT OUTCOME STREQUAL "taken")
    message(FATAL_ERROR "settings.cmake: OUTCOME=${OUTCOME} is neither refused nor taken")
endif()

if(NOT step_status EQUAL 0)
    message(FATAL_ERROR "${setting} was refused (${step_status})")
endif()
if(NOT text STREQUAL "")
    string(REPLACE "${text}" "" rest "${output}")
    string(LENGTH "${output}" length)
    string(LENGTH "${rest}" rest_length)
    string(LENGTH "${text}" text_length)
    math(EXPR times "(${length} - ${rest_length}) / ${text_length}")
    if(NOT times EQUAL 1)
        message(FATAL_ERROR "${setting} was taken, and the output says \"${text}\" ${times} "
                            "times, not once")
    endif()
endif()
if(WHERE STREQUAL "packed")
    step("the build" "${CMAKE_COMMAND}" --build "${BUILD}")
    step("the packing" MAY_FAIL ${packing} --config "${BUILD}/CPackConfig.cmake" -B "${BUILD}")
    message("${step_output}")
    if(NOT step_status EQUAL 0)
        message(FATAL_ERROR "the build configured with ${setting} was not packed")
    elseif(step_output MATCHES "CMake Warning")
        message(FATAL_ERROR "the packing of the build configured with ${setting} warned")
    endif()
endif()
