# tp_write(file content): file(WRITE) that fails when the file does not then hold the content,
# as when the disk fills up: the error of a file closed full is not reported otherwise. It
# removes the file, and the part-made packages listed in tp_partial, before it stops.
function(tp_write file content)
    file(WRITE "${file}" "${content}")
    file(READ "${file}" written)
    if(NOT written STREQUAL content)
        file(REMOVE ${tp_partial} "${file}")
        message(FATAL_ERROR "${file} could not be written whole: is the disk full?")
    endif()
endfunction()
