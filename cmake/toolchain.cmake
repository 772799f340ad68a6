# What the toolchain files of this folder share, before project(): the target's root, and the
# check of their tools, which stops the configure with one message naming every tool that was
# not found and the Debian packages that give it.
#
# Reads:
#   IN_TRY_COMPILE (global property)  the checks that CMake compiles read a toolchain file
#                                     again, after the configure has looked: there the check
#                                     looks for nothing
# Sets:
#   CMAKE_FIND_ROOT_PATH and its modes              toolchain_root()
#   TOOLCHAIN_BUILD, TOOLCHAIN_MISSING,
#   TOOLCHAIN_PACKAGES, TOOLCHAIN_TOOLS             for toolchain-check.cmake
# Functions:
#   toolchain_root(DIR)                     libraries and headers only from the target's root,
#                                           DIR; programs only from the host
#   toolchain_begin(BUILD)                  starts the check of what BUILD needs, as
#                                           "Cross-building for aarch64-linux-gnu"
#   toolchain_program(VAR NAME PACKAGE...)  finds the program NAME into VAR; not found, it is
#                                           missing, and PACKAGE... give it
#   toolchain_missing(WHAT PACKAGE...)      WHAT was not found; PACKAGE... give it
#   toolchain_end([TOOLS VARIABLE...])      ends the check: toolchain-check.cmake runs once,
#                                           after the toolchain file and before CMake looks for
#                                           the compiler, and stops there if anything is
#                                           missing; the tools that each VARIABLE holds must be
#                                           executables' paths or not found (tool-path.cmake)
# A FATAL_ERROR in the toolchain file itself would be followed by CMake's own error that it
# found no build program, which it then did not look for.
include_guard(GLOBAL)

macro(toolchain_root dir)
    set(CMAKE_FIND_ROOT_PATH "${dir}")
    set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
    set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
endmacro()

function(toolchain_begin build)
    set(TOOLCHAIN_BUILD "${build}" PARENT_SCOPE)
    set(TOOLCHAIN_MISSING "" PARENT_SCOPE)
    set(TOOLCHAIN_PACKAGES "" PARENT_SCOPE)
endfunction()

macro(toolchain_missing what)
    list(APPEND TOOLCHAIN_MISSING "${what}")
    list(APPEND TOOLCHAIN_PACKAGES ${ARGN})
endmacro()

function(toolchain_program var name)
    set(${var} "" PARENT_SCOPE)
    get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
    if(in_try_compile)
        return()
    endif()
    # A variable of the caller's by that name would stand for the search.
    unset(toolchain_found)
    find_program(toolchain_found "${name}" NO_CACHE)
    if(toolchain_found)
        set(${var} "${toolchain_found}" PARENT_SCOPE)
    else()
        toolchain_missing("${name}" ${ARGN})
        set(TOOLCHAIN_MISSING "${TOOLCHAIN_MISSING}" PARENT_SCOPE)
        set(TOOLCHAIN_PACKAGES "${TOOLCHAIN_PACKAGES}" PARENT_SCOPE)
    endif()
endfunction()

macro(toolchain_end)
    cmake_parse_arguments(toolchain "" "" "TOOLS" ${ARGN})
    set(TOOLCHAIN_TOOLS ${toolchain_TOOLS})
    get_property(toolchain_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
    if(NOT toolchain_in_try_compile)
        list(APPEND CMAKE_PROJECT_TOP_LEVEL_INCLUDES "${CMAKE_CURRENT_LIST_DIR}/toolchain-check.cmake")
    endif()
endmacro()
