# tp_deb822_fold(out text): TEXT as the lines that continue a field of a Debian control or
# copyright file: each line after a line feed and indented by one space, an empty one written
# as " .".
function(tp_deb822_fold out text)
    string(REGEX REPLACE "\n([^\n])" "\n \\1" text "\n${text}")
    string(REGEX REPLACE "\n\n" "\n .\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
