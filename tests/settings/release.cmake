# Runs packaging/release.cmake as a maintainer does, with one thing given wrongly, from a copy of
# what it reads before it builds (the top CMakeLists.txt, CMakePresets.json, CHANGELOG.md and
# packaging/), and checks that it is refused, saying TEXT, before anything is configured or
# built and without writing to the release's folder.
#
# usage: cmake -D SOURCE=DIR -D WORK=DIR -D VERSION=x.y.z -D CASE=NAME -D TEXT=text
#              -P release.cmake
#   WORK   a folder of this case's own
#   CASE   held       the release's folder holds a file already
#          host       the URL is not a GitHub release's
#          version    the URL is the release of another version
#          changelog  CHANGELOG.md has no section for the version
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(release.cmake SOURCE WORK VERSION CASE TEXT)

set(src "${WORK}/src")
set(out "${WORK}/release")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${src}")
file(COPY "${SOURCE}/CMakeLists.txt" "${SOURCE}/CMakePresets.json" "${SOURCE}/CHANGELOG.md"
    "${SOURCE}/packaging" DESTINATION "${src}")
set(url "https://github.com/example/test_placeholder/releases/download/v${VERSION}")
if(CASE STREQUAL "held")
    file(WRITE "${out}/an earlier release" "")
elseif(CASE STREQUAL "host")
    set(url "https://example.org/test_placeholder/v${VERSION}")
elseif(CASE STREQUAL "version")
    set(url "https://github.com/example/test_placeholder/releases/download/v${VERSION}.1")
elseif(CASE STREQUAL "changelog")
    file(READ "${src}/CHANGELOG.md" changelog)
    string(REPLACE "\n## [${VERSION}] - " "\n## [0.0.0] - " without "${changelog}")
    if(without STREQUAL changelog)
        message(FATAL_ERROR "CHANGELOG.md has no heading ## [${VERSION}] - to take away")
    endif()
    file(WRITE "${src}/CHANGELOG.md" "${without}")
else()
    message(FATAL_ERROR "release.cmake: no case ${CASE}")
endif()

step("release.cmake" MAY_FAIL "${CMAKE_COMMAND}" "-DRELEASE_DIR=${out}" "-DRELEASE_URL=${url}"
    -P "${src}/packaging/release.cmake")
message("${step_output}")
# As one line (step_said), however CMake wraps an error's lines.
string(FIND "${step_said}" "${TEXT}" said)
if(step_status EQUAL 0 OR said EQUAL -1)
    message(FATAL_ERROR "release.cmake took ${CASE} (status ${step_status}), or did not say "
                        "\"${TEXT}\"")
endif()
# Nothing configured or built (release.cmake's scratch folders), nothing written to the
# release's folder.
files_under(written "${out}")
set(held "")
if(CASE STREQUAL "held")
    set(held "${out}/an earlier release")
endif()
if(NOT "${written}" STREQUAL "${held}" OR EXISTS "${src}/build-releasing")
    message(FATAL_ERROR "release.cmake refused ${CASE} after it wrote or built: ${written}")
endif()
