# Debian's folded fields, of a control or copyright file.
#
# Functions:
#   tp_deb822_fold(OUT TEXT)  sets OUT to TEXT as the lines that continue a field: each line
#                             after a line feed and indented by one space, an empty one written
#                             as " ."
function(tp_deb822_fold out text)
    string(REGEX REPLACE "\n([^\n])" "\n \\1" text "\n${text}")
    string(REGEX REPLACE "\n\n" "\n .\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
