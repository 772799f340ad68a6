# Keeps test_placeholder small and cheap to start. Most of a static image is run-time library
# code that the program never calls: section garbage collection drops it. Packed relative
# relocations (RELR) shrink the table that a PIE applies to itself at every start.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
    target_compile_options(test_placeholder PRIVATE -ffunction-sections -fdata-sections)
    target_link_options(test_placeholder PRIVATE LINKER:--gc-sections)
endif()

if(UNIX AND NOT APPLE)
    include(CheckLinkerFlag)
    check_linker_flag(CXX LINKER:-z,pack-relative-relocs TEST_PLACEHOLDER_HAVE_RELR)
    if(TEST_PLACEHOLDER_HAVE_RELR)
        target_link_options(test_placeholder PRIVATE LINKER:-z,pack-relative-relocs)
    endif()
endif()
