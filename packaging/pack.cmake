# Makes the packages from the install tree that CPack staged (run by external.cmake, with
# CPack's variables and cpack-config.cmake's in tp_variables), each by the tool made for it, so
# that its bytes do not depend on who packs it, where, or under which umask: directories 0755,
# files 0644 or 0755, every time the commit's; GNU tar sorting by name with root as owner and
# gzip -9n for the .tar.gz, Info-ZIP's zip -X (no uid/gid) from a sorted list for the .zip,
# dpkg-deb --root-owner-group for the .deb, whose control file is written here. Each package
# is made under a hidden name, checked whole and only then named (publish.cmake).
# CPack 3.25 alone would write the packer's owners and the file system's member order; when
# the minimum CMake reaches 4.4 (archive uid/gid from 4.3, sorted members from 4.4), CPack's own
# TGZ and ZIP generators can make the archives: delete their branches below then.
cmake_policy(VERSION 3.25) # the policies of this project, not CPack's defaults
include("${tp_variables}")
include("${CMAKE_CURRENT_LIST_DIR}/publish.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
set(staged "${CPACK_TEMPORARY_DIRECTORY}")
set(work "${CPACK_TOPLEVEL_DIRECTORY}")
get_filename_component(name "${staged}" NAME)
string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC) # SOURCE_DATE_EPOCH's: see cpack-config.cmake.in
set(tp_partial)

# CPack's own strip (CPACK_STRIP_FILES) ignores its status: a strip that fails would ship the
# program unstripped.
if(tp_strip)
    tp_run("${tp_strip}" "${staged}/${tp_program}")
endif()

# glob_escape(out dir): DIR as a glob pattern that matches only itself, whatever "[", "*" or "?"
# a folder's name holds.
function(glob_escape out dir)
    string(REGEX REPLACE "([][*?])" "[\\1]" dir "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# normalise(dir): the modes and times that the packages record, whoever packs them.
function(normalise dir)
    if(NOT CMAKE_HOST_WIN32) # which keeps no POSIX modes for a zip to carry, nor these tools
        tp_run(chmod -R u=rwX,go=rX "${dir}")
        tp_run(find "${dir}" -exec touch -h -t "${stamp}" {} +)
    endif()
endfunction()

# notices(generator tree): packaging/notices.cmake, as for CPack's generator of that kind;
# sets built_using.
function(notices generator tree)
    set(CPACK_GENERATOR ${generator})
    set(CPACK_TEMPORARY_DIRECTORY "${tree}")
    include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/notices.cmake")
    set(built_using "${built_using}" PARENT_SCOPE)
endfunction()

# The .deb's tree: the install tree under /usr, before the archive's notices join it.
set(root "${work}/deb/root")
if("deb" IN_LIST TEST_PLACEHOLDER_PACKAGES)
    file(REMOVE_RECURSE "${work}/deb")
    file(MAKE_DIRECTORY "${root}/DEBIAN")
    file(COPY "${staged}/" DESTINATION "${root}/usr")
endif()

if("tar.gz" IN_LIST TEST_PLACEHOLDER_PACKAGES OR "zip" IN_LIST TEST_PLACEHOLDER_PACKAGES)
    notices(ARCHIVE "${staged}")
    normalise("${staged}")
    # Every member, directories too, in byte order, as the archive lists them.
    glob_escape(pattern "${staged}")
    file(GLOB_RECURSE members LIST_DIRECTORIES true RELATIVE "${work}" "${pattern}/*")
    list(APPEND members "${name}")
    list(SORT members)
    list(JOIN members "\n" list)
    tp_write("${work}/members" "${list}\n")
endif()
foreach(kind IN ITEMS tar.gz zip)
    if(NOT kind IN_LIST TEST_PLACEHOLDER_PACKAGES)
        continue()
    endif()
    set(final "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.${kind}")
    tp_part(part "${final}")
    list(APPEND tp_partial "${part}")
    if(kind STREQUAL "tar.gz" AND tp_gnu_tar)
        tp_run("${tp_tar}" --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
            "--mtime=@${tp_epoch}" -cf - "${name}" | "${tp_gzip}" -9n
            WORKING_DIRECTORY "${work}" OUTPUT_FILE "${part}")
    elseif(kind STREQUAL "zip" AND tp_zip)
        tp_run("${tp_zip}" -X -q -@ "${part}" INPUT_FILE "${work}/members"
            WORKING_DIRECTORY "${work}")
    else()
        message(WARNING "${final}: made by cmake -E tar, without GNU tar or Info-ZIP's zip: its "
                        "owners and member order are those of whoever packs it")
        set(how czf --format=gnutar)
        if(kind STREQUAL "zip")
            set(how cf --format=zip)
        endif()
        tp_run("${CMAKE_COMMAND}" -E tar ${how} "${part}" "${name}" WORKING_DIRECTORY "${work}")
    endif()
    tp_publish("${part}" "${final}")
    list(REMOVE_ITEM tp_partial "${part}")
endforeach()

if(NOT "deb" IN_LIST TEST_PLACEHOLDER_PACKAGES)
    return()
endif()
# The .deb: the files Debian asks of every package, then its control file with the fields and
# in the order that CPack's DEB generator writes them, and Built-Using, which it cannot.
set(doc "${root}/usr/share/doc/${CPACK_DEBIAN_PACKAGE_NAME}")
notices(DEB "${root}")
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC) # SOURCE_DATE_EPOCH's
file(READ "${tp_changelog}" changelog)
string(CONFIGURE "${changelog}" changelog @ONLY)
tp_write("${work}/deb/changelog" "${changelog}")
tp_run("${tp_gzip}" -9nc "${work}/deb/changelog" OUTPUT_FILE "${doc}/changelog.gz")

# md5sums, and Installed-Size as dpkg-gencontrol counts it: each file's size in KiB rounded up,
# and 1 for each directory. (CPack adds the directories' sizes on disk, which differ from one
# file system to another.)
glob_escape(pattern "${root}")
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${root}" "${pattern}/usr/*")
list(APPEND entries usr)
list(SORT entries)
set(md5sums "")
set(size 0)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${root}/${entry}" OR IS_SYMLINK "${root}/${entry}")
        math(EXPR size "${size} + 1")
    else()
        file(MD5 "${root}/${entry}" md5)
        string(APPEND md5sums "${md5}  ${entry}\n")
        file(SIZE "${root}/${entry}" bytes)
        math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    endif()
endforeach()

# A dynamic executable depends on the packages of the shared libraries it was linked with.
set(depends "")
record_read("${tp_record}" record)
if(record_shared)
    file(WRITE "${work}/deb/debian/control" "") # dpkg-shlibdeps reads it, empty as CPack's
    tp_run("${tp_shlibdeps}" --ignore-missing-info -O "root/usr/${tp_program}"
        WORKING_DIRECTORY "${work}/deb" OUTPUT_FILE "${work}/deb/substvars")
    file(STRINGS "${work}/deb/substvars" depends REGEX "^shlibs:Depends=")
    string(REGEX REPLACE "^shlibs:Depends=" "" depends "${depends}")
endif()

string(REGEX REPLACE "\n([^\n])" "\n \\1" description "\n${CPACK_PACKAGE_DESCRIPTION}")
string(REGEX REPLACE "\n\n" "\n .\n" description "${description}")
set(control "Architecture: ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}\n")
if(depends)
    string(APPEND control "Depends: ${depends}\n")
endif()
string(APPEND control "Description: ${CPACK_PACKAGE_DESCRIPTION_SUMMARY}${description}\n"
    "Maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}\n"
    "Package: ${CPACK_DEBIAN_PACKAGE_NAME}\n"
    "Priority: optional\n"
    "Section: ${CPACK_DEBIAN_PACKAGE_SECTION}\n"
    "Version: ${CPACK_PACKAGE_VERSION}\n"
    "Installed-Size: ${size}\n")
if(built_using)
    string(APPEND control "Built-Using: ${built_using}\n")
endif()
tp_write("${root}/DEBIAN/control" "${control}")
tp_write("${root}/DEBIAN/md5sums" "${md5sums}")
normalise("${root}") # the tree's root too, which the umask made

set(final "${CPACK_PACKAGE_DIRECTORY}/${CPACK_DEBIAN_FILE_NAME}")
tp_part(part "${final}")
list(APPEND tp_partial "${part}")
tp_run("${tp_dpkg_deb}" --root-owner-group -Zxz --build "${root}" "${part}" QUIET)
tp_publish("${part}" "${final}")
