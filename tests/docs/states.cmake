# Checks that a document states the line that the tests expect, and its bytes, where a reader
# finds them: its text, each run of white space read as one space, holds each PHRASE, in which
# @line@ stands for the line, @lf@ for its bytes with a line feed and @crlf@ for its bytes with
# a carriage return and a line feed.
#
# usage: cmake -D LINE=TEXT (-D FILE=PATH | -D MAN=PATH (-D MANDOC=PATH | -D GROFF=PATH)
#              | -D SETTINGS=PATH) -P states.cmake -- PHRASE...
#   FILE      a text file, read as it is
#   MAN       a man page, read as mandoc or groff renders it in ASCII, where "\-" is "-"
#   SETTINGS  the packaging's settings file, whose package description is read
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(states.cmake LINE)

if(DEFINED FILE)
    file(READ "${FILE}" text)
    set(document "${FILE}")
elseif(DEFINED MAN)
    if(DEFINED MANDOC)
        set(render "${MANDOC}" -T ascii)
    else()
        # -P -c: bold and underline overstruck, as mandoc writes them, not as escape sequences.
        set(render "${GROFF}" -man -T ascii -P -c)
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C ${render} "${MAN}"
        RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${render} ${MAN} failed (${status}):\n${error}")
    endif()
    # An overstruck letter is another character, then a backspace, then the letter.
    string(ASCII 8 backspace)
    string(REGEX REPLACE ".${backspace}" "" text "${text}")
    list(GET render 0 renderer)
    set(document "${MAN} (as ${renderer} renders it)")
elseif(DEFINED SETTINGS)
    include("${SETTINGS}")
    set(text "${tp_description}")
    set(document "the package's description (${SETTINGS})")
else()
    message(FATAL_ERROR "states.cmake: give FILE, MAN or SETTINGS")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")

set(line "${LINE}")
string(LENGTH "${line}" bytes)
math(EXPR lf "${bytes} + 1")
math(EXPR crlf "${bytes} + 2")
set(missing)
foreach(phrase IN LISTS options)
    string(CONFIGURE "${phrase}" phrase @ONLY)
    string(FIND "${text}" "${phrase}" found)
    if(found EQUAL -1)
        string(APPEND missing "\n  ${phrase}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "${document} does not state, as the tests expect:${missing}")
endif()
