# Stops the configure where a tool that find_program keeps in the cache (or that the caller
# gave) is not an executable's path: a path given wrongly would fail later, in a test or the
# packing, without naming the setting.
#
# Functions:
#   test_placeholder_tool_path(VARIABLE...)
#       stops unless each VARIABLE is the full path of an executable file, or is false: a tool
#       that was not found (VARIABLE-NOTFOUND) is taken, and what needs it goes without or is
#       skipped, as ever. Each caller calls it after its find_program
#
# CMake's if(IS_EXECUTABLE) comes in 3.29; before it, an existing file that is not a directory
# is taken.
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
        endif()
        if(NOT executable)
            message(FATAL_ERROR "${variable}=${path} is not the path of an executable file: "
                                "give one, or leave ${variable} unset (cmake -U ${variable}) "
                                "to have it looked for again")
        endif()
    endforeach()
endfunction()
