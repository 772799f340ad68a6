# A record of what the linker took into test_placeholder beyond the program's own objects,
# read from the linker's map after each link, so that the packages name every component that
# the image carries, with the package that owns it and its version (see packaging/).
# Only GNU-style linkers on ELF and PE are read here; elsewhere the record says it was not made.
set(TEST_PLACEHOLDER_LINK_RECORD "${PROJECT_BINARY_DIR}/link-record-$<CONFIG>.txt")
if(flag_style STREQUAL "GNU" AND NOT APPLE)
    set(map "${PROJECT_BINARY_DIR}/link-map-$<CONFIG>.txt")
    target_link_options(test_placeholder PRIVATE "LINKER:-Map=${map}")
    add_custom_command(TARGET test_placeholder POST_BUILD
        COMMAND "${CMAKE_COMMAND}" "-DMAP=${map}" "-DRECORD=${TEST_PLACEHOLDER_LINK_RECORD}"
                "-DOWN=${PROJECT_BINARY_DIR}"
                "-DTOOLCHAIN=${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}"
                -P "${PROJECT_SOURCE_DIR}/packaging/link-record.cmake"
        VERBATIM)
else()
    file(GENERATE OUTPUT "${TEST_PLACEHOLDER_LINK_RECORD}" CONTENT
        "none|this linker writes no map of the archive members it takes\n")
endif()
