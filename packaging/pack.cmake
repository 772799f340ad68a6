# Makes the packages from the install tree, each by its kind's function below (kinds.cmake) and
# the tool made for it, so that its bytes do not depend on who packs it, where, or under which
# umask.
#
# Reads:
#   tp_program, tp_docdir, tp_strip, tp_gzip, tp_deb_name,
#   tp_deb_doc, tp_deb_arch, tp_deb_section, tp_version,
#   tp_summary, tp_description, tp_maintainer, tp_shlibdeps,
#   tp_source (its CHANGELOG.md)                             of the settings file; kinds.cmake
#                                                            reads the rest
#   SOURCE_DATE_EPOCH (environment)                          the packages' time
# usage: cmake -D SETTINGS=file -D STAGED=dir -D WORK=dir -D OUT=dir -D RECORD=file
#              -D PACKAGES=kind,... -P pack.cmake        (run by external.cmake)
#   SETTINGS  the settings file
#   STAGED    the install tree that CPack staged
#   WORK      a folder to work in
#   OUT       where the packages go
#   RECORD    the link record
#   PACKAGES  which of the settings' tp_packages to make
#
# For that: directories 0755, files 0644 or 0755, every time SOURCE_DATE_EPOCH's; GNU tar
# sorting by name with root as owner and gzip -9n for the .tar.gz, Info-ZIP's zip -X (no
# uid/gid) from a sorted list for the .zip, dpkg-deb --root-owner-group for the .deb, whose
# control file is written here. Each package is made under a hidden name, checked whole and
# only then named (publish.cmake). CPack 3.25 alone would write the packer's owners and the file
# system's member order (docs/packaging.md says from which CMake its own generators can take
# over).
cmake_policy(VERSION 3.25...4.3) # the policies of this project, not CPack's defaults
include("${SETTINGS}")
include("${CMAKE_CURRENT_LIST_DIR}/kinds.cmake") # tp_kind
include("${CMAKE_CURRENT_LIST_DIR}/publish.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/notices.cmake") # tp_notices
include("${CMAKE_CURRENT_LIST_DIR}/deb822.cmake") # tp_deb822_fold
include("${CMAKE_CURRENT_LIST_DIR}/changelog.cmake") # tp_changelog
set(staged "${STAGED}")
set(work "${WORK}")
get_filename_component(name "${staged}" NAME)
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
string(REPLACE "," ";" packages "${PACKAGES}")

# CPack's own strip (CPACK_STRIP_FILES) ignores its status: a strip that fails would ship the
# program unstripped. It is given the program's bare name, in its folder: LLVM's strip names its
# temporary file after the path it is given, and takes each "%" in it for a random character.
if(tp_strip)
    get_filename_component(program_dir "${staged}/${tp_program}" DIRECTORY)
    get_filename_component(program_name "${tp_program}" NAME)
    tp_run("${tp_strip}" "${program_name}" WORKING_DIRECTORY "${program_dir}")
endif()

# glob_escape(out dir): DIR as a glob pattern that matches only itself, whatever "[", "*" or "?"
# a folder's name holds.
function(glob_escape out dir)
    string(REGEX REPLACE "([][*?])" "[\\1]" dir "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# The install's own LICENSE and NOTICES, with the folders that held only them: each package
# lays out its own paperwork for its kind (notices.cmake).
set(dir "${staged}/${tp_docdir}")
file(REMOVE "${dir}/LICENSE" "${dir}/NOTICES")
cmake_path(NORMAL_PATH dir)
string(REGEX REPLACE "/$" "" dir "${dir}")
while(TRUE)
    cmake_path(IS_PREFIX staged "${dir}" NORMALIZE inside)
    if(NOT inside OR dir STREQUAL staged)
        break()
    endif()
    glob_escape(pattern "${dir}")
    file(GLOB left LIST_DIRECTORIES true "${pattern}/*")
    if(left)
        break()
    endif()
    file(REMOVE_RECURSE "${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
endwhile()

# normalise(dir): the modes and times that the packages record, whoever packs them.
function(normalise dir)
    if(NOT CMAKE_HOST_WIN32) # which keeps no POSIX modes for a zip to carry, nor these tools
        string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC) # SOURCE_DATE_EPOCH's
        tp_run(chmod -R u=rwX,go=rX "${dir}")
        tp_run(find "${dir}" -exec touch -h -t "${stamp}" {} +)
    endif()
endfunction()

# The tree of each layout of notices asked for (kinds.cmake): an archive's is the staged tree,
# with LICENSE and NOTICES at its top; a .deb's is a copy of it under /usr, made before they
# join it.
set(layouts)
foreach(kind IN LISTS packages)
    tp_kind(package "${kind}" "${SETTINGS}")
    list(APPEND layouts "${package_notices}")
endforeach()
set(root "${work}/deb/root")
if("DEB" IN_LIST layouts)
    file(REMOVE_RECURSE "${work}/deb")
    file(MAKE_DIRECTORY "${root}/DEBIAN")
    file(COPY "${staged}/" DESTINATION "${root}/usr")
endif()
if("ARCHIVE" IN_LIST layouts)
    tp_notices(ARCHIVE "${staged}" "${SETTINGS}" "${RECORD}" built_using static_built_using)
    normalise("${staged}")
    # Every member, directories too, in byte order, as the archive lists them.
    glob_escape(pattern "${staged}")
    file(GLOB_RECURSE members LIST_DIRECTORIES true RELATIVE "${work}" "${pattern}/*")
    list(APPEND members "${name}")
    list(SORT members)
    list(JOIN members "\n" list)
    tp_write("${work}/members" "${list}\n")
endif()

# pack_tar_gz(part tar): the .tar.gz of the staged tree, written to PART, by TAR, GNU tar, and
# gzip -9n; where TAR is false, by cmake -E tar.
function(pack_tar_gz part tar)
    if(tar)
        tp_run("${tar}" --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
            "--mtime=@${epoch}" -cf - "${name}" | "${tp_gzip}" -9n
            WORKING_DIRECTORY "${work}" OUTPUT_FILE "${part}")
    else()
        tp_run("${CMAKE_COMMAND}" -E tar czf "${part}" --format=gnutar "${name}"
            WORKING_DIRECTORY "${work}")
    endif()
endfunction()

# pack_zip(part zip): the .zip of the staged tree, written to PART, by ZIP, Info-ZIP's zip, from
# the sorted list of its members; where ZIP is false, by cmake -E tar.
function(pack_zip part zip)
    if(zip)
        tp_run("${zip}" -X -q -@ "${part}" INPUT_FILE "${work}/members"
            WORKING_DIRECTORY "${work}")
    else()
        tp_run("${CMAKE_COMMAND}" -E tar cf "${part}" --format=zip "${name}"
            WORKING_DIRECTORY "${work}")
    endif()
endfunction()

# pack_deb(part dpkg_deb): the .deb, written to PART by DPKG_DEB from its tree: the files Debian
# asks of every package, then its control file with the fields and in the order that CPack's DEB
# generator writes them, and Built-Using and Static-Built-Using, which it cannot.
function(pack_deb part dpkg_deb)
    set(doc "${root}/${tp_deb_doc}")
    tp_notices(DEB "${root}" "${SETTINGS}" "${RECORD}" built_using static_built_using)
    # The changelog: CHANGELOG.md's section for the version, laid out as Debian's changes are,
    # each line indented by two spaces, "- " items as "* " and a "### Kind" heading as "Kind:"
    # above its items; its time is SOURCE_DATE_EPOCH's.
    tp_changelog(changes "${tp_source}/CHANGELOG.md" "${tp_version}")
    if(changes STREQUAL "")
        message(FATAL_ERROR "${tp_source}/CHANGELOG.md has no section for ${tp_version}, of "
                            "which the .deb's changelog is made: add \"## [${tp_version}] - "
                            "YYYY-MM-DD\" with its changes")
    endif()
    string(REGEX REPLACE "\n### ([^\n]*)\n\n?" "\n\\1:\n" changes "\n${changes}")
    string(REGEX REPLACE "\n- " "\n* " changes "${changes}")
    string(REGEX REPLACE "\n([^\n])" "\n  \\1" changes "${changes}")
    string(SUBSTRING "${changes}" 1 -1 changes)
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC) # SOURCE_DATE_EPOCH's
    file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/changelog.in" changelog)
    string(CONFIGURE "${changelog}" changelog @ONLY)
    tp_write("${work}/deb/changelog" "${changelog}")
    tp_run("${tp_gzip}" -9nc "${work}/deb/changelog" OUTPUT_FILE "${doc}/changelog.gz")
    # Documents over 4 KiB are compressed, as Debian's policy asks and dh_compress does; the
    # copyright file never is.
    glob_escape(pattern "${doc}")
    file(GLOB documents LIST_DIRECTORIES false "${pattern}/*")
    foreach(document IN LISTS documents)
        file(SIZE "${document}" bytes)
        get_filename_component(document_name "${document}" NAME)
        if(bytes GREATER 4096 AND NOT document_name MATCHES "^copyright$|[.]gz$")
            tp_run("${tp_gzip}" -9nc "${document}" OUTPUT_FILE "${document}.gz")
            file(REMOVE "${document}")
        endif()
    endforeach()

    # Debian 12's lintian (2.116) does not know Static-Built-Using yet, which dpkg 1.21 documents
    # (deb-control(5)), and warns of an unknown field.
    if(static_built_using)
        set(overrides "${root}/usr/share/lintian/overrides/${tp_deb_name}")
        set(override "${tp_deb_name}: unknown-field Static-Built-Using\n")
        if(EXISTS "${overrides}")
            file(READ "${overrides}" text)
            string(PREPEND override "${text}")
        endif()
        tp_write("${overrides}" "${override}")
    endif()

    # md5sums, and Installed-Size: each file's size in KiB rounded up, and 1 for each directory
    # under usr/, as dpkg-gencontrol counts them, which would count the package's root and DEBIAN/
    # too (docs/packaging.md says why it is not used). CPack adds the directories' sizes on disk,
    # which differ from one file system to another.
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
    record_read("${RECORD}" record)
    if(record_shared)
        file(WRITE "${work}/deb/debian/control" "") # dpkg-shlibdeps reads it, empty as CPack's
        tp_run("${tp_shlibdeps}" --ignore-missing-info -O "root/usr/${tp_program}"
            WORKING_DIRECTORY "${work}/deb" OUTPUT_FILE "${work}/deb/substvars")
        file(STRINGS "${work}/deb/substvars" depends REGEX "^shlibs:Depends=")
        string(REGEX REPLACE "^shlibs:Depends=" "" depends "${depends}")
    endif()

    tp_deb822_fold(description "${tp_description}")
    set(control "Architecture: ${tp_deb_arch}\n")
    if(depends)
        string(APPEND control "Depends: ${depends}\n")
    endif()
    string(APPEND control "Description: ${tp_summary}${description}\n"
        "Maintainer: ${tp_maintainer}\n"
        "Package: ${tp_deb_name}\n"
        "Priority: optional\n"
        "Section: ${tp_deb_section}\n"
        "Version: ${tp_version}\n"
        "Installed-Size: ${size}\n")
    if(built_using)
        string(APPEND control "Built-Using: ${built_using}\n")
    endif()
    if(static_built_using)
        string(APPEND control "Static-Built-Using: ${static_built_using}\n")
    endif()
    tp_write("${root}/DEBIAN/control" "${control}")
    tp_write("${root}/DEBIAN/md5sums" "${md5sums}")
    normalise("${root}") # the tree's root too, which the umask made
    tp_run("${dpkg_deb}" --root-owner-group -Zxz --build "${root}" "${part}" QUIET)
endfunction()

# Each package, under its hidden name, then checked and named.
foreach(kind IN LISTS packages)
    tp_kind(package "${kind}" "${SETTINGS}")
    set(final "${OUT}/${package_file}")
    if(NOT package_tool)
        message(WARNING "${final}: made by cmake -E tar, without GNU tar or Info-ZIP's zip: its "
                        "owners and member order are those of whoever packs it")
    endif()
    tp_part(part "${final}")
    cmake_language(CALL "${package_make}" "${part}" "${package_tool}")
    tp_publish("${part}" "${final}" "${SETTINGS}" "${RECORD}")
endforeach()
