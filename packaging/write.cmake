# A file written whole, or the run stops: the error of a file closed full, as when the disk
# fills up, is not reported otherwise.
#
# Reads:
#   tp_partial (global property)  the part-made packages that tp_part (publish.cmake) has listed
# Functions:
#   tp_write(FILE CONTENT)        file(WRITE) that fails when the file does not then hold the
#                                 content: it removes the file, and the part-made packages,
#                                 before it stops
function(tp_write file content)
    file(WRITE "${file}" "${content}")
    file(READ "${file}" written)
    if(NOT written STREQUAL content)
        get_property(partial GLOBAL PROPERTY tp_partial)
        file(REMOVE ${partial} "${file}")
        message(FATAL_ERROR "${file} could not be written whole: is the disk full?")
    endif()
endfunction()
