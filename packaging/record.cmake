# The link record: what the linker took into the executable beyond its own objects. Its
# format is known here only; link-record.cmake writes it with the record_* formatters, and
# every reader asks record_read() and record_fields(), and record_stale() whether it still
# describes its image.
#
# Reads:
#   TP_DPKG_QUERY                 dpkg-query, found here: the versions installed now, for
#                                 record_stale(... VERSIONS)
# Functions:
#   record_image(OUT PATH), record_none(OUT WHY), record_toolchain(OUT TOOLCHAIN),
#   record_line(OUT KIND PATH FIELDS SHA256)
#                                 one line of the record each
#   record_read(FILE PREFIX)      reads a record into PREFIX_ variables
#   record_fields(LINE)           the fields of one of its lines, as variables
#   record_stale(OUT FILE [IMAGE IMAGE] [VERSIONS])
#                                 why FILE does not describe IMAGE as it is now, or ""
#
# A record is one line of each:
#   image|<path of the executable linked>|<its SHA-256, as the link left it>
#   toolchain|<compiler id> <version>
#   static|shared | real path | package | version | architecture | source | source version | SHA-256
# one for each file the link took in, sorted by path. The package fields come from dpkg and are
# empty where no package database answers. A record that could not be made is the image line
# and the one line
#   none|<why>
include_guard(GLOBAL)

# record_image(out path), record_none(out why), record_toolchain(out toolchain),
# record_line(out kind path fields sha256): one line of the record, with its line feed. FIELDS
# is the list package, version, architecture, source, source version.
function(record_image out path)
    file(SHA256 "${path}" sha256)
    set(${out} "image|${path}|${sha256}\n" PARENT_SCOPE)
endfunction()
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
#   <prefix>_image       the path of the executable it describes, and <prefix>_image_sha256 its
#                        SHA-256 as the link left it; both empty in a record without them
#   <prefix>_none        why no record was made, or empty
#   <prefix>_toolchain   the compiler that linked
#   <prefix>_lines       a line for each linked file, for record_fields()
#   <prefix>_shared      whether the link took a shared library
#   <prefix>_static      whether it took a file into the image
function(record_read file prefix)
    # UTF-8: without it, file(STRINGS) splits a line at a non-ASCII letter of a path.
    file(STRINGS "${file}" lines ENCODING UTF-8)
    set(image "")
    set(image_sha256 "")
    set(none "")
    set(toolchain "")
    set(shared OFF)
    set(static OFF)
    set(components)
    foreach(line IN LISTS lines)
        if(line MATCHES "^image[|](.*)[|]([0-9a-f]+)$")
            set(image "${CMAKE_MATCH_1}")
            set(image_sha256 "${CMAKE_MATCH_2}")
        elseif(line MATCHES "^none[|](.*)$")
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
    foreach(name IN ITEMS image image_sha256 none toolchain shared static)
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

# record_stale(out file [IMAGE image] [VERSIONS]): sets OUT to why FILE does not describe
# IMAGE (by default the executable it names) as it is now, or to "" where it does: the record
# is missing, was made for another image or after an earlier link, or, with VERSIONS, names a
# package at a version that dpkg no longer has installed: the system's packages changed after
# the link.
function(record_stale out file)
    cmake_parse_arguments(PARSE_ARGV 2 stale VERSIONS IMAGE "")
    set(${out} "" PARENT_SCOPE)
    if(NOT EXISTS "${file}")
        set(${out} "${file} is missing" PARENT_SCOPE)
        return()
    endif()
    record_read("${file}" record)
    set(image "${record_image}")
    if(stale_IMAGE)
        set(image "${stale_IMAGE}")
    endif()
    set(sha256 "")
    if(image AND EXISTS "${image}")
        file(SHA256 "${image}" sha256)
    endif()
    if(NOT image OR NOT record_image_sha256 STREQUAL sha256)
        set(${out} "${file} was not made after the last link of ${image}" PARENT_SCOPE)
        return()
    endif()
    if(NOT stale_VERSIONS)
        return()
    endif()
    find_program(TP_DPKG_QUERY dpkg-query)
    foreach(line IN LISTS record_lines)
        record_fields("${line}")
        if(NOT package)
            continue()
        endif()
        set(installed "")
        if(TP_DPKG_QUERY)
            execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${TP_DPKG_QUERY}" -W
                "-f=\${Version}" "${package}:${arch}" OUTPUT_VARIABLE installed ERROR_QUIET)
        endif()
        if(NOT installed STREQUAL version)
            if(installed STREQUAL "")
                set(installed "none installed")
            endif()
            # One string: set() of two would join them with a ";".
            string(CONCAT why "${file} names ${package} ${version}, linked into the image, "
                "and the system now has ${installed}: its packages changed after the link")
            set(${out} "${why}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()
