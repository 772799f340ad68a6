# Writes the link record (its format: record.cmake) of an image from a linker's map: a line for
# each file that the map shows was linked in, every archive that gave a member, every object,
# every shared library, but not the program's own, with the package that dpkg says owns it.
#
# Reads:
#   DPKG, DPKG_QUERY  dpkg and dpkg-query, found here: the package that owns each file
# usage: cmake -DIMAGE=executable [-DMAP=linker.map [-DARCHIVE_MAP=link.map
#              -DCXX=compiler;option...]] -DRECORD=out.txt -DOWN=build-dir
#              -DTOOLCHAIN="GNU 12.2.0" [-DSTALE_ONLY=ON] -P link-record.cmake
#   IMAGE        the executable linked
#   MAP          GNU ld's map, or with ARCHIVE_MAP lld's in MinGW mode: then MAP gives the
#                objects and ARCHIVE_MAP (link.exe's format) the name of each archive that gave
#                a member, which CXX, the compiler and its options for the target and
#                sysroot (link-step.cmake), finds as the link did.
#                Without a MAP, as for a linker that writes none, the record says it was not
#                made
#   RECORD       the record written
#   OWN          the build folder, under which the program's own files are left out
#   TOOLCHAIN    the compiler that linked, its ID and version
#   STALE_ONLY   as on every build: it writes the record only where the one there does not
#                describe IMAGE (record_stale): a build stopped after its link has left none,
#                or an earlier link's
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/write.cmake") # tp_write
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
if(STALE_ONLY)
    record_stale(stale "${RECORD}" IMAGE "${IMAGE}")
    if(NOT stale)
        return()
    endif()
    message(STATUS "Writing the link record again: ${stale}")
endif()
# write_record(content): the record, whole or not at all: the packages read it.
function(write_record content)
    tp_write("${RECORD}.tmp" "${content}")
    file(RENAME "${RECORD}.tmp" "${RECORD}")
endfunction()

record_image(record "${IMAGE}")
if(NOT MAP)
    record_none(none "this linker writes no map of the archive members it takes")
    write_record("${record}${none}")
    return()
elseif(NOT EXISTS "${MAP}" OR (ARCHIVE_MAP AND NOT EXISTS "${ARCHIVE_MAP}"))
    # GNU ld before 2.37 takes no "%" in -Map, and writes none beside the file.
    record_none(none "the linker wrote no map beside the executable")
    write_record("${record}${none}")
    return()
endif()
set(files)
if(ARCHIVE_MAP)
    # lld's map: "<address> <size> <align>  <object>:(<section>)", an object by its path, an
    # archive's member by its own name; link.exe's: "<section>:<offset>  <symbol>  <address>
    # [f] [i]  <archive>:<member>", the archive by its name without folder or ".a".
    file(STRINGS "${MAP}" files REGEX "^[0-9a-f]+ +[0-9a-f]+ +[0-9]+ +([A-Za-z]:)?/.*:[(]")
    list(TRANSFORM files REPLACE "^[0-9a-f]+ +[0-9a-f]+ +[0-9]+ +(.*):[(].*$" "\\1")
    file(STRINGS "${ARCHIVE_MAP}" archives REGEX "^ [0-9a-f]+:[0-9a-f]+ .* [^ :]+:[^ :]+$")
    list(TRANSFORM archives REPLACE "^.* ([^ :]+):[^ :]+$" "\\1.a")
    list(REMOVE_DUPLICATES archives)
    foreach(archive IN LISTS archives)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C ${CXX}
            "-print-file-name=${archive}" OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        # The compiler prints the bare name of what it does not find: an archive the link
        # was given by its path, as the program's own objects.a.
        if(IS_ABSOLUTE "${path}")
            list(APPEND files "${path}")
        endif()
    endforeach()
else()
    # Only the lines that name a file, by an absolute path (a drive's too): the program's own
    # objects are relative, and the linker's notes ("Removed property ... to merge", "Local
    # IFUNC function ... in") only mention files.
    file(STRINGS "${MAP}" lines REGEX "^(LOAD )?([A-Za-z]:)?/")
    foreach(line IN LISTS lines)
        if(line MATCHES "^LOAD (.*[^a]|.*[^.]a)$")
            list(APPEND files "${CMAKE_MATCH_1}") # an object or a shared library, linked whole
        elseif(line MATCHES "^(([A-Za-z]:)?/.*[.]a)[(]")
            list(APPEND files "${CMAKE_MATCH_1}") # an archive that gave the link a member
        endif()
    endforeach()
endif()
list(REMOVE_DUPLICATES files)
set(paths)
foreach(path IN LISTS files)
    if(NOT EXISTS "${path}")
        continue()
    endif()
    file(REAL_PATH "${path}" path)
    string(FIND "${path}" "${OWN}/" own)
    if(NOT own EQUAL 0)
        list(APPEND paths "${path}")
    endif()
endforeach()
list(REMOVE_DUPLICATES paths)
list(SORT paths)

# dpkg is asked only what it has not answered since its database last changed: a file of the
# record there, newer than dpkg's status, keeps its package fields while its SHA-256 is the
# same. A system upgrade, which rewrites the status, asks again.
set(dpkg_status /var/lib/dpkg/status)
set(kept_paths)
if(EXISTS "${RECORD}" AND EXISTS "${dpkg_status}" AND NOT "${dpkg_status}" IS_NEWER_THAN "${RECORD}")
    record_read("${RECORD}" kept)
    foreach(line IN LISTS kept_lines)
        record_fields("${line}")
        set("kept_${path}" "${package};${version};${arch};${source};${source_version}")
        set("kept_sha256_${path}" "${sha256}")
        list(APPEND kept_paths "${path}")
    endforeach()
endif()
set(asked)
foreach(path IN LISTS paths)
    set(sha256 "")
    if(path IN_LIST kept_paths)
        file(SHA256 "${path}" sha256)
    endif()
    if(NOT sha256 STREQUAL "" AND sha256 STREQUAL "${kept_sha256_${path}}")
        set("sha256_${path}" "${sha256}")
    else()
        unset("kept_${path}")
        list(APPEND asked "${path}")
    endif()
endforeach()

# With /lib a link to /usr/lib, dpkg may know a file by its path under /lib only.
set(queries ${asked})
list(TRANSFORM queries REPLACE "^/usr/" "/" OUTPUT_VARIABLE merged)
list(APPEND queries ${merged})
list(REMOVE_DUPLICATES queries)
find_program(DPKG dpkg)
find_program(DPKG_QUERY dpkg-query)
if(DPKG AND DPKG_QUERY AND asked)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${DPKG}" -S ${queries}
        OUTPUT_VARIABLE owners ERROR_QUIET)
    string(REPLACE "\n" ";" owners "${owners}")
    foreach(line IN LISTS owners)
        if(line MATCHES "^([^ :,]+(:[^ :,]+)?): (/.*)$")
            set("owner_${CMAKE_MATCH_3}" "${CMAKE_MATCH_1}")
        endif()
    endforeach()
endif()

record_toolchain(toolchain "${TOOLCHAIN}")
string(APPEND record "${toolchain}")
foreach(path IN LISTS paths)
    set(kind static)
    if(path MATCHES "[.]so([.][0-9.]+)?$")
        set(kind shared)
    endif()
    if(DEFINED "kept_${path}")
        record_line(line ${kind} "${path}" "${kept_${path}}" ${sha256_${path}})
        string(APPEND record "${line}")
        continue()
    endif()
    set(fields ";;;;")
    string(REGEX REPLACE "^/usr/" "/" merged "${path}")
    if(NOT DEFINED "owner_${path}" AND DEFINED "owner_${merged}")
        set("owner_${path}" "${owner_${merged}}")
    endif()
    if(DEFINED "owner_${path}")
        execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${DPKG_QUERY}" -W
            "-f=\${Package}\n\${Version}\n\${Architecture}\n\${source:Package}\n\${source:Version}"
            "${owner_${path}}" OUTPUT_VARIABLE fields RESULT_VARIABLE status)
        string(REPLACE "\n" ";" fields "${fields}")
        if(NOT status EQUAL 0) # known to dpkg -S, yet not to dpkg-query: no package fields
            set(fields ";;;;")
        endif()
    endif()
    file(SHA256 "${path}" sha256)
    record_line(line ${kind} "${path}" "${fields}" ${sha256})
    string(APPEND record "${line}")
endforeach()
write_record("${record}")
