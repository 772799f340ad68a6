# The packages' paperwork describes the image they hold, even when the link record does not.
#
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME -D CONFIG=NAME -D CPACK=PATH
#              -D SELF_CONTAINED=ON|OFF -P stale-record.cmake [-- CONFIGURE_OPTION...]
#   BUILD           the folder to build in, made anew
#   SELF_CONTAINED  the option as this build has it; the check switches it and back
#
# It builds this project in a folder of its own, links it again, which must print no note and
# write the same record, switches TEST_PLACEHOLDER_SELF_CONTAINED there and
# builds again, then puts the first link's record back, as a build stopped after its link leaves
# it. The next build must write the record again, the same as the link's own; cpack, given that
# old record, must refuse it, naming the record, or (where cpack builds first, as with
# Makefiles) pack with the fresh one. With the record and NOTICES removed, as a build stopped
# before it wrote them leaves them, the install must refuse, naming the build that mends it.
# Then a component's version is changed in the record, as a system upgrade after the link
# leaves it: cpack must refuse, naming the component, the version installed and the build that
# mends it, after which cpack must pack.
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(stale-record.cmake SOURCE BUILD GENERATOR CONFIG CPACK SELF_CONTAINED)

set(record "${BUILD}/link-record-${CONFIG}.txt")
set(switched ON)
if(SELF_CONTAINED)
    set(switched OFF)
endif()
file(REMOVE_RECURSE "${BUILD}")
step("the configure" "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BUILD}" -G "${GENERATOR}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}" -DBUILD_TESTING=OFF --no-warn-unused-cli ${options})
step("the build" "${CMAKE_COMMAND}" --build "${BUILD}" --config "${CONFIG}")
file(READ "${record}" first)

# A link again, of what links the same files, writes the same record, and quietly: no note.
string(REGEX MATCH "^image[|]([^\n]*)[|][0-9a-f]+\n" image "${first}")
file(REMOVE "${CMAKE_MATCH_1}")
step("the build after the image was removed" "${CMAKE_COMMAND}" --build "${BUILD}"
    --config "${CONFIG}")
file(READ "${record}" again)
if(step_output MATCHES "(^|\n)(-- [^\n]*)")
    message(FATAL_ERROR "linking again printed a note: ${CMAKE_MATCH_2}")
elseif(NOT again STREQUAL first)
    message(FATAL_ERROR "linking again wrote another record:\n${again}\nwhere the first link "
                        "wrote:\n${first}")
endif()
step("the configure with TEST_PLACEHOLDER_SELF_CONTAINED=${switched}" "${CMAKE_COMMAND}"
    "-DTEST_PLACEHOLDER_SELF_CONTAINED=${switched}" "${BUILD}")
step("the build with TEST_PLACEHOLDER_SELF_CONTAINED=${switched}"
    "${CMAKE_COMMAND}" --build "${BUILD}" --config "${CONFIG}")
file(READ "${record}" fresh)
if(fresh STREQUAL first)
    message(FATAL_ERROR "switching TEST_PLACEHOLDER_SELF_CONTAINED left the record as it "
                        "was:\n${first}")
endif()

# What a build stopped after its link leaves, which the next build mends, but in a folder
# whose path holds "#" (packaging/link-step.cmake).
if(NOT BUILD MATCHES "#")
    file(WRITE "${record}" "${first}")
    step("the build after it" "${CMAKE_COMMAND}" --build "${BUILD}" --config "${CONFIG}")
    file(READ "${record}" after)
    if(NOT after STREQUAL fresh)
        message(FATAL_ERROR "the build left a record that is not the link's own:\n${after}\n"
                            "where the link wrote:\n${fresh}")
    endif()
endif()

set(pack "${CPACK}" -C "${CONFIG}" --config "${BUILD}/CPackConfig.cmake" -B "${BUILD}/packages")
file(WRITE "${record}" "${first}")
step("the packing with the old record" MAY_FAIL ${pack})
file(READ "${record}" after)
if(step_status EQUAL 0 AND NOT after STREQUAL fresh)
    message(FATAL_ERROR "cpack packed with the old record:\n${step_output}")
elseif(NOT step_status EQUAL 0 AND NOT step_said MATCHES "was not made after the last link")
    message(FATAL_ERROR "cpack refused the old record without saying why:\n${step_output}")
endif()
message("the old record: ${step_said}")

# A build stopped after its link, before the record and NOTICES were written, leaves neither:
# the install, which builds nothing, must say so and name the build that mends it, which must.
# Staged under DESTDIR, whatever the install folders.
set(notices "${BUILD}/notices-${CONFIG}/NOTICES")
set(mend "cmake --build \"${BUILD}\" --config ${CONFIG} --clean-first")
file(REMOVE "${record}" "${notices}")
step("the install after a build stopped after its link" MAY_FAIL "${CMAKE_COMMAND}" -E env
    "DESTDIR=${BUILD}/stopped" "${CMAKE_COMMAND}" --install "${BUILD}" --config "${CONFIG}")
string(FIND "${step_said}" "${notices} is missing" named)
string(FIND "${step_said}" "${mend}" told)
if(step_status EQUAL 0)
    message(FATAL_ERROR "the build installed without its NOTICES:\n${step_output}")
elseif(named EQUAL -1 OR told EQUAL -1)
    message(FATAL_ERROR "the install without NOTICES did not say so, naming ${mend}:\n"
                        "${step_output}")
endif()
message("no NOTICES: ${step_said}")
step("the build that the install names" "${CMAKE_COMMAND}" --build "${BUILD}" --config "${CONFIG}"
    --clean-first)
file(READ "${record}" after)
if(NOT EXISTS "${notices}" OR NOT after STREQUAL fresh)
    message(FATAL_ERROR "${mend} left no NOTICES, or a record that is not the link's own:\n"
                        "${after}\nwhere the link wrote:\n${fresh}")
endif()

# A system upgrade after the link: a component's version that the system no longer has.
step("the build" "${CMAKE_COMMAND}" --build "${BUILD}" --config "${CONFIG}")
string(REGEX MATCH "\n(static|shared)[|]([^|\n]*)[|]([^|\n]+)[|]([^|\n]+)[|]" line "${fresh}")
if(NOT line)
    message("skipped: the record names no package, whose version could change:\n${fresh}")
    return() # SKIP_REGULAR_EXPRESSION makes the line a skip
endif()
set(package "${CMAKE_MATCH_3}")
set(installed "${CMAKE_MATCH_4}")
set(old "${installed}.old")
string(REPLACE "${line}" "\n${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${package}|${old}|" edited
    "${fresh}")
file(WRITE "${record}" "${edited}")
step("the packing after an upgrade" MAY_FAIL ${pack})
set(cause "names ${package} ${old}, linked into the image, and the system now has ${installed}")
string(FIND "${step_said}" "${cause}" named)
string(FIND "${step_said}" "${mend}" told)
if(step_status EQUAL 0)
    message(FATAL_ERROR "cpack packed a record naming ${package} ${old}:\n${step_output}")
elseif(named EQUAL -1)
    message(FATAL_ERROR "cpack refused the record without saying that it ${cause}:\n"
                        "${step_output}")
elseif(told EQUAL -1)
    message(FATAL_ERROR "cpack refused the record without naming ${mend}:\n${step_output}")
endif()
message("a changed version: ${step_said}")

# The build the refusal names mends the record, though it is newer than dpkg's database, whose
# answers the record keeps until then (link-record.cmake): a clean build asks dpkg again.
step("the build that the refusal names" "${CMAKE_COMMAND}" --build "${BUILD}" --config "${CONFIG}"
    --clean-first)
file(READ "${record}" after)
if(NOT after STREQUAL fresh)
    message(FATAL_ERROR "${mend} left a record that is not the link's own:\n${after}\nwhere "
                        "the link wrote:\n${fresh}")
endif()
step("the packing after it" ${pack})
