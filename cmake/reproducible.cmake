# The same source gives a target bit for bit, whoever builds it, whenever, so that anyone can
# check a shipped binary against its source; and from any folder, where the project builds what
# it ships.
#
# Reads:
#   PROJECT_IS_TOP_LEVEL                            whether this is the project's own build
#   MESON_PRELOAD_FILE                              which Meson's CMake module passes to a
#                                                   subproject's configure
#   CMAKE_CXX_FLAGS, CMAKE_CXX_FLAGS_<CONFIG>       whether a configuration maps paths itself
#   the compiler's style (flag-style.cmake)         GNU's options, cl's, or neither
# Sets:
#   TEST_PLACEHOLDER_CALLER_MAPS (target property)  whether the flags of any configuration
#                                                   carry a map of their own: the tests that
#                                                   find the sources by their paths, or that
#                                                   compare builds from other folders, read it
#   COMPILE_OPTIONS,
#   LINK_OPTIONS (target property)                  the flags below
# Functions:
#   test_placeholder_reproducible(TARGET)  makes TARGET reproducible
#
# A PE image's header holds the link time, and its checksum follows from it: GNU ld, told so,
# leaves it out, and in cl's style /Brepro puts a hash of the content there instead, and /PDBALTPATH
# names the PDB without the folder it was linked in. Every build takes these.
#
# Debug information names the source and build folders. Only this project's own builds of what
# it ships map them to ".": a top-level build, in every configuration but Debug. GCC applies the
# last map that matches, so the build folder's map, which may lie inside the source folder,
# comes last. Every other build keeps the real paths, where debuggers and coverage tools find
# the sources: a Debug build; a project that takes the tree in (add_subdirectory, FetchContent,
# Meson's CMake module, which configures it as a top-level project of its own), which decides
# for itself; and a configuration whose flags carry a map of their own, as a distribution's
# do, which a map of ours, coming later, would override.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/flag-style.cmake")

function(test_placeholder_reproducible target)
    test_placeholder_flag_style(flag_style)
    set(caller_maps OFF)
    set(mapped) # the configurations that take our maps
    foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES CMAKE_BUILD_TYPE)
        string(TOUPPER "${config}" upper)
        if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}}" MATCHES
           "-f(file|debug|macro|profile)-prefix-map=")
            set(caller_maps ON)
        elseif(NOT upper STREQUAL "DEBUG")
            list(APPEND mapped "${config}")
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES TEST_PLACEHOLDER_CALLER_MAPS ${caller_maps})

    if(flag_style STREQUAL "MSVC")
        target_compile_options(${target} PRIVATE /Brepro)
        target_link_options(${target} PRIVATE
            /Brepro "/PDBALTPATH:$<TARGET_PDB_FILE_NAME:${target}>")
    elseif(flag_style STREQUAL "GNU" AND WIN32)
        target_link_options(${target} PRIVATE LINKER:--no-insert-timestamp)
    endif()

    # clang-cl takes Clang's own maps through /clang:; cl has no documented equivalent.
    set(prefix "")
    if(flag_style STREQUAL "MSVC" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(prefix /clang:)
    elseif(NOT flag_style STREQUAL "GNU")
        return()
    endif()
    if(NOT PROJECT_IS_TOP_LEVEL OR DEFINED MESON_PRELOAD_FILE)
        return()
    endif()
    if(mapped)
        # A ">" in a folder's name would end the generator expression early.
        set(maps)
        foreach(dir IN ITEMS "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
            string(REPLACE ">" "$<ANGLE-R>" dir "${dir}")
            list(APPEND maps "${prefix}-ffile-prefix-map=${dir}=.")
        endforeach()
        list(JOIN mapped "," configs)
        target_compile_options(${target} PRIVATE "$<$<CONFIG:${configs}>:${maps}>")
    endif()
endfunction()
