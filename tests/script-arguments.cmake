# Helpers of the tests' cmake -P scripts: their arguments, the steps of their checks, and the
# files under a folder.
#
# Sets:
#   options                    script_arguments()'s: the arguments after "--"
#   step_status, step_output   step()'s: the step's status, and its stdout and stderr
# Functions:
#   script_arguments(SCRIPT VARIABLE...)
#       stops unless each VARIABLE was given with -D, and sets `options` to the arguments
#       after "--", which each script passes on to a configure: each stays one argument,
#       whatever ";" it holds
#   step(WHAT [MAY_FAIL] COMMAND...)
#       runs one step of a script's check, and stops where it fails, unless MAY_FAIL
#   files_under(VARIABLE DIR)
#       the files under DIR, whatever "[", "*" or "?" its path holds
function(script_arguments script)
    foreach(name IN LISTS ARGN)
        if(NOT DEFINED ${name})
            message(FATAL_ERROR "${script}: ${name} is not set")
        endif()
    endforeach()
    set(options)
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(i RANGE ${last})
        if(DEFINED start)
            string(REPLACE ";" "\\;" option "${CMAKE_ARGV${i}}")
            list(APPEND options "${option}")
        elseif(CMAKE_ARGV${i} STREQUAL "--")
            set(start ${i})
        endif()
    endforeach()
    set(options "${options}" PARENT_SCOPE)
endfunction()

# step(<what> [MAY_FAIL] COMMAND...): runs one step of a script's check, and stops, showing its
# output, where it fails, unless MAY_FAIL. Sets step_status, step_output (stdout and stderr),
# and step_said, the output as one line, each run of white space one space, for a check of what
# a message says however CMake wraps and indents it. Each argument of COMMAND reaches it whole,
# whatever ";" it holds: PARSE_ARGV escapes them.
function(step what)
    cmake_parse_arguments(PARSE_ARGV 1 step MAY_FAIL "" "")
    execute_process(COMMAND ${step_UNPARSED_ARGUMENTS} RESULT_VARIABLE status
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT step_MAY_FAIL AND NOT status EQUAL 0)
        message("${output}")
        message(FATAL_ERROR "${what} failed (${status})")
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${output}")
    set(step_status "${status}" PARENT_SCOPE)
    set(step_output "${output}" PARENT_SCOPE)
    set(step_said "${said}" PARENT_SCOPE)
endfunction()

# files_under(<variable> <dir>): the files under DIR, whatever "[", "*" or "?" its path holds.
# The tests keep this glob of their own, apart from the packaging's, so that what they check
# depends on no code of what they check.
function(files_under variable dir)
    string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${dir}")
    file(GLOB_RECURSE files LIST_DIRECTORIES false "${pattern}/*")
    set(${variable} "${files}" PARENT_SCOPE)
endfunction()
