# The documents' examples as a reader copies them, for the consumer scripts (consumer.cmake,
# meson.cmake) that build them.
#
# documented_example(<variable> <file> <name>): sets VARIABLE to the example NAME of the
# Markdown FILE: the fenced block under the line "<!-- example: NAME -->", without its fences.
# Stops, naming both, where FILE has none.
function(documented_example variable file name)
    file(READ "${file}" text)
    set(marker "\n<!-- example: ${name} -->\n```")
    string(FIND "${text}" "${marker}" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "${file} has no example ${name}: no fenced block under a line "
                            "<!-- example: ${name} -->")
    endif()
    string(LENGTH "${marker}" length)
    math(EXPR start "${start} + ${length}")
    string(SUBSTRING "${text}" ${start} -1 text)
    # The rest of the opening fence's line names the language.
    string(FIND "${text}" "\n" start)
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\n```" end)
    if(end EQUAL -1)
        message(FATAL_ERROR "${file}'s example ${name} has no closing fence")
    endif()
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" 0 ${end} text)
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
