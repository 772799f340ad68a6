# test_placeholder_reproducible(<target>)
#
# The same source gives <target> bit for bit, whoever builds it, wherever and whenever, so
# that anyone can check a shipped binary against its source.
#
# Debug information names the source and build folders: both are mapped to ".". GCC applies
# the last map that matches, so the build folder's map, which may lie inside the source
# folder, comes last. A PE image's header holds the link time, and its checksum follows from
# it; in cl's style /Brepro puts a hash of the content there instead, and /PDBALTPATH names
# the PDB without the folder it was linked in.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/flag-style.cmake")

function(test_placeholder_reproducible target)
    test_placeholder_flag_style(flag_style)
    set(path_maps
        "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
    if(flag_style STREQUAL "MSVC")
        target_compile_options(${target} PRIVATE /Brepro)
        target_link_options(${target} PRIVATE
            /Brepro "/PDBALTPATH:$<TARGET_PDB_FILE_NAME:${target}>")
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            # clang-cl takes Clang's own maps through /clang:; cl has no documented equivalent.
            list(TRANSFORM path_maps PREPEND /clang:)
            target_compile_options(${target} PRIVATE ${path_maps})
        endif()
    elseif(flag_style STREQUAL "GNU")
        target_compile_options(${target} PRIVATE ${path_maps})
        if(WIN32)
            target_link_options(${target} PRIVATE LINKER:--no-insert-timestamp)
        endif()
    endif()
endfunction()
