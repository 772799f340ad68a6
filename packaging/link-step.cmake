# Records what the linker took into a target beyond its own objects, read from the linker's
# map after each link, so that the packages name every component that the image carries, with
# the package that owns it and its version. link-record.cmake, beside this file, writes the
# record; record.cmake holds its format and is the only code that reads it.
#
# Reads:
#   package-settings.cmake (build folder)    the settings file that packaging/CMakeLists.txt
#                                            writes, of which NOTICES is made too
#   the compiler's style (flag-style.cmake)  GNU's options, cl's, or neither; with GNU's on
#                                            Windows, a link check tells lld (link-check.cmake)
# Sets:
#   TEST_PLACEHOLDER_LINK_RECORD, TEST_PLACEHOLDER_LINK_MAP,
#   TEST_PLACEHOLDER_NOTICES (target properties)
#       the files' paths, each a generator expression
#   TEST_PLACEHOLDER_LINK_ARCHIVE_MAP, TEST_PLACEHOLDER_LINK_COMPILER (target properties)
#       for lld in MinGW mode, its second map's, and the command that finds the archives it
#       names: the compiler and its options for the target and sysroot, a list
# Functions:
#   test_placeholder_link_record(TARGET)
#       has TARGET's link write its map, and the record and NOTICES after it
#
# From the record, the same step writes NOTICES as the archives carry it (notices.cmake), which
# `cmake --install` copies beside LICENSE (cmake/install-rules.cmake).
#
# A step after the link that does not finish (a build stopped there, as by make's SIGKILL)
# leaves no record, or an earlier link's, and the next build links nothing: so every build also
# runs the target TARGET_link_record, which writes the record and NOTICES again only where
# they do not describe the image as it is. CMake 3.25 takes no custom target, nor a custom
# command's OUTPUT, in a folder whose path holds "#": there the build does without it. Packing
# checks the record in every folder (external.cmake).
#
# Only GNU-style linkers on ELF and PE write a map that is read here; elsewhere the record,
# written by the same step, says it was not made, and there is no map.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/flag-style.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/link-check.cmake")

function(test_placeholder_link_record target)
    test_placeholder_flag_style(flag_style)
    set(record "${PROJECT_BINARY_DIR}/link-record-$<CONFIG>.txt")
    set(notices "${PROJECT_BINARY_DIR}/notices-$<CONFIG>/NOTICES")
    set(settings "${PROJECT_BINARY_DIR}/package-settings.cmake") # packaging/CMakeLists.txt's
    set_target_properties(${target} PROPERTIES
        TEST_PLACEHOLDER_LINK_RECORD "${record}" TEST_PLACEHOLDER_NOTICES "${notices}")
    # The record keeps dpkg's answers until dpkg's database changes (link-record.cmake): a clean
    # build, as packing's refusal of a record behind the system names, asks dpkg again.
    set_property(TARGET ${target} APPEND PROPERTY ADDITIONAL_CLEAN_FILES "${record}")
    set(map "")
    set(archive_map "")
    set(compiler "")
    set(lld OFF)
    if(flag_style STREQUAL "GNU" AND WIN32)
        # Only lld, of the linkers for PE, takes link.exe's options after -Xlink.
        test_placeholder_check_link(lld LLD_MINGW "int main() { return 0; }"
            LINK_OPTIONS "LINKER:-Xlink=-nologo")
    endif()
    if(lld AND CMAKE_GENERATOR MATCHES "Makefiles|Ninja")
        # lld takes no "%" in -Map: the maps get names of our own, relative to the folder the
        # link runs in, so the link line holds no path. Its own map names each object by its
        # path but an archive's member without the archive; link.exe's names the archive
        # without its folder. The record needs both, and the compiler to find the archives.
        get_target_property(link_dir ${target} BINARY_DIR) # where Make runs the link
        if(CMAKE_GENERATOR MATCHES "Ninja")
            set(link_dir "${CMAKE_BINARY_DIR}") # where Ninja runs it
        endif()
        set(name "${target}-$<CONFIG>")
        set(map "${link_dir}/${name}.map")
        set(archive_map "${link_dir}/${name}.link.map")
        target_link_options(${target} PRIVATE "LINKER:-Map=${name}.map"
            "LINKER:-Xlink=-map:${name}.link.map")
        # The compiler with the target and sysroot that CMake gives it finds each archive by its
        # name (-print-file-name) where the link found it: the record asks it, and so do the
        # package checks, which read the maps on their own.
        set(compiler "${CMAKE_CXX_COMPILER}")
        if(CMAKE_CXX_COMPILER_TARGET)
            list(APPEND compiler "--target=${CMAKE_CXX_COMPILER_TARGET}")
        endif()
        if(CMAKE_SYSROOT)
            list(APPEND compiler "--sysroot=${CMAKE_SYSROOT}")
        endif()
        set_target_properties(${target} PROPERTIES TEST_PLACEHOLDER_LINK_MAP "${map}"
            TEST_PLACEHOLDER_LINK_ARCHIVE_MAP "${archive_map}"
            TEST_PLACEHOLDER_LINK_COMPILER "${compiler}")
    elseif(flag_style STREQUAL "GNU" AND NOT APPLE AND NOT lld)
        # GNU ld (2.37 and later) puts the map beside the file it links when given "%", so the
        # link line holds no path: CMake writes link options into Make's and Ninja's files
        # with escapes that break a path holding "$".
        set(map "$<TARGET_FILE:${target}>.map")
        set_target_properties(${target} PROPERTIES TEST_PLACEHOLDER_LINK_MAP "${map}")
        target_link_options(${target} PRIVATE "LINKER:-Map=%.map")
    endif()
    # Without a map, the record says that none was made. The compiler's list is one argument.
    set(dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    string(REPLACE ";" "\\;" compiler "${compiler}")
    set(write_record "${CMAKE_COMMAND}" "-DIMAGE=$<TARGET_FILE:${target}>" "-DMAP=${map}"
        "-DARCHIVE_MAP=${archive_map}" "-DCXX=${compiler}" "-DRECORD=${record}"
        "-DOWN=${PROJECT_BINARY_DIR}" "-DTOOLCHAIN=${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
    set(write_notices "${CMAKE_COMMAND}" "-DSETTINGS=${settings}" "-DRECORD=${record}"
        "-DOUT=${notices}" -P "${dir}/install-notices.cmake")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${write_record} -P "${dir}/link-record.cmake"
        COMMAND ${write_notices}
        VERBATIM)
    if(NOT CMAKE_CURRENT_BINARY_DIR MATCHES "#")
        add_custom_target(${target}_link_record ALL
            COMMAND ${write_record} -DSTALE_ONLY=ON -P "${dir}/link-record.cmake"
            COMMAND ${write_notices}
            VERBATIM)
        add_dependencies(${target}_link_record ${target})
    endif()
endfunction()
