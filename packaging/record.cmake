# The link record: what the linker took into the executable beyond its own objects. Its
# format is known here only; link-record.cmake writes it with the record_* formatters, and
# every reader asks record_read() and record_fields(). A record is one line of each:
#   toolchain|<compiler id> <version>
#   static|shared | real path | package | version | architecture | source | source version | SHA-256
# one for each file the link took in, sorted by path. The package fields come from dpkg and are
# empty where no package database answers. A record that could not be made is the one line
#   none|<why>
include_guard(GLOBAL)

# record_none(out why), record_toolchain(out toolchain), record_line(out kind path fields
# sha256): one line of the record, with its line feed. FIELDS is the list package, version,
# architecture, source, source version.
function(record_none out why)
    set(${out} "none|${why}\n" PARENT_SCOPE)
endfunction()
function(record_toolchain out toolchain)
    set(${out} "toolchain|${toolchain}\n" PARENT_SCOPE)
endfunction()
function(record_line out kind path fields sha256)
    list(JOIN fields "|" fields)
    set(${out} "${kind}|${path}|${fields}|${sha256}\n" PARENT_SCOPE)
endfunction()

# record_read(file prefix): reads a record into
#   <prefix>_none        why no record was made, or empty
#   <prefix>_toolchain   the compiler that linked
#   <prefix>_lines       a line for each linked file, for record_fields()
#   <prefix>_shared      whether the link took a shared library
#   <prefix>_static      whether it took a file into the image
function(record_read file prefix)
    file(STRINGS "${file}" lines)
    set(none "")
    set(toolchain "")
    set(shared OFF)
    set(static OFF)
    set(components)
    foreach(line IN LISTS lines)
        if(line MATCHES "^none[|](.*)$")
            set(none "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^toolchain[|](.*)$")
            set(toolchain "${CMAKE_MATCH_1}")
        else()
            list(APPEND components "${line}")
            if(line MATCHES "^shared[|]")
                set(shared ON)
            elseif(line MATCHES "^static[|]")
                set(static ON)
            endif()
        endif()
    endforeach()
    foreach(name IN ITEMS none toolchain shared static)
        set(${prefix}_${name} "${${name}}" PARENT_SCOPE)
    endforeach()
    set(${prefix}_lines "${components}" PARENT_SCOPE)
endfunction()

# record_fields(line): the fields of one of record_read()'s lines, as the variables kind
# (static or shared), path, package, version, arch, source, source_version and sha256.
macro(record_fields line)
    string(REPLACE "|" ";" _fields "${line}")
    list(POP_FRONT _fields kind path package version arch source source_version sha256)
endmacro()
