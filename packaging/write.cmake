# tp_write(file content): file(WRITE) that fails when the file does not then hold the content,
# as when the disk fills up: the error of a file closed full is not reported otherwise. It
# removes the file, and the part-made packages that tp_part (publish.cmake) has listed in the
# global property tp_partial, before it stops.
function(tp_write file content)
    file(WRITE "${file}" "${content}")
    file(READ "${file}" written)
    if(NOT written STREQUAL content)
        get_property(partial GLOBAL PROPERTY tp_partial)
        file(REMOVE ${partial} "${file}")
        message(FATAL_ERROR "${file} could not be written whole: is the disk full?")
    endif()
endfunction()
