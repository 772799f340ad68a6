# Stops the configure where a tool that find_program keeps in the cache (or that the caller
# gave) is not an executable's path: a path given wrongly would fail later, in a test or the
# packing, without naming the setting.
#
# Functions:
#   test_placeholder_tool_path(VARIABLE...)
#       stops unless each VARIABLE is the full path of an executable file, or is false: a tool
#       that was not found (VARIABLE-NOTFOUND) is taken, and what needs it goes without or is
#       skipped, as ever. Each caller calls it after its find_program, or on CMake's own
#       tools (CMAKE_STRIP...), which CMake looks for with the compiler, on the first configure
#       only: -U would leave such a one unset, so the refusal says to configure afresh
#
# CMake's if(IS_EXECUTABLE) comes in 3.29; before it, find_program asked for the file by its own
# folder and name says the same, since it takes only a file that may be executed (policy
# CMP0109, NEW since 3.19).
include_guard(GLOBAL)

function(test_placeholder_tool_path)
    foreach(variable IN LISTS ARGN)
        set(path "${${variable}}")
        if(NOT path)
            continue()
        endif()
        set(executable OFF)
        if(IS_ABSOLUTE "${path}" AND EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
            set(executable ON)
        endif()
        if(executable AND CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
            if(NOT IS_EXECUTABLE "${path}")
                set(executable OFF)
            endif()
        elseif(executable)
            get_filename_component(folder "${path}" DIRECTORY)
            get_filename_component(name "${path}" NAME)
            unset(tool_found)
            find_program(tool_found NAMES "${name}" PATHS "${folder}" NO_DEFAULT_PATH NO_CACHE
                NO_CMAKE_FIND_ROOT_PATH)
            if(NOT tool_found)
                set(executable OFF)
            endif()
        endif()
        if(NOT executable)
            set(again "leave ${variable} unset (cmake -U ${variable}) to have it looked for again")
            if(variable MATCHES "^CMAKE_")
                set(again "configure afresh (cmake --fresh) to have CMake look for it again")
            endif()
            message(FATAL_ERROR "${variable}=${path} is not the path of an executable file: "
                                "give one, or ${again}")
        endif()
    endforeach()
endfunction()
