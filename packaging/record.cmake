# record_fields(LINE): the fields of one line of a link record (see link-record.cmake) as the
# variables kind, path, package, version, arch, source, source_version and sha256. The first
# line names the toolchain instead: it sets toolchain, and kind to "".
macro(record_fields line)
    string(REPLACE "|" ";" _fields "${line}")
    list(LENGTH _fields _count)
    set(kind "")
    if(_count LESS 8)
        list(GET _fields 1 toolchain)
    else()
        list(POP_FRONT _fields kind path package version arch source source_version sha256)
    endif()
endmacro()
