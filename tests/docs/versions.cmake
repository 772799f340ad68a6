# Checks the versions that the docs write against the project's: CHANGELOG.md is in Keep a
# Changelog's form, its first section after Unreleased is VERSION's, dated, and every version
# that the README's Install section names is VERSION.
#
# usage: cmake -D VERSION=x.y.z -D SOURCE=DIR -P versions.cmake
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(versions.cmake VERSION SOURCE)
set(problems "")

# CHANGELOG.md: its title, Unreleased, then a section for each version, newest first, each
# headed "## [x.y.z] - YYYY-MM-DD".
file(READ "${SOURCE}/CHANGELOG.md" changelog)
set(number "[0-9]+[.][0-9]+[.][0-9]+")
set(day "[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]")
string(REGEX MATCHALL "\n## [^\n]*" headings "\n${changelog}")
list(TRANSFORM headings REPLACE "^\n## " "")
list(POP_FRONT headings first)
if(NOT changelog MATCHES "^# Changelog\n" OR NOT first STREQUAL "[Unreleased]")
    string(APPEND problems "\n  CHANGELOG.md: no title \"# Changelog\", or no [Unreleased] first")
endif()
foreach(heading IN LISTS headings)
    if(NOT heading MATCHES "^\\[${number}\\] - ${day}$")
        string(APPEND problems
            "\n  CHANGELOG.md: \"## ${heading}\", not \"## [x.y.z] - YYYY-MM-DD\"")
    endif()
endforeach()
list(GET headings 0 newest)
if(NOT newest MATCHES "^\\[([^]]*)\\]" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND problems "\n  CHANGELOG.md: the newest section is ${newest}, not ${VERSION}'s")
endif()

# The README's Install section, up to the next section.
file(READ "${SOURCE}/README.md" readme)
set(install "")
if(readme MATCHES "\n## Install\n(.*)")
    string(REGEX REPLACE "\n## .*" "" install "${CMAKE_MATCH_1}")
endif()
string(REGEX MATCHALL "${number}" versions "${install}")
list(REMOVE_DUPLICATES versions)
if(NOT versions STREQUAL VERSION)
    string(APPEND problems "\n  README.md's Install section names ${versions}, not ${VERSION}")
endif()

if(problems)
    message(FATAL_ERROR "Not the project's version, ${VERSION}:${problems}")
endif()
