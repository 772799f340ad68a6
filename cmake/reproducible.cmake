# The same source gives test_placeholder bit for bit, whoever builds it, wherever and whenever,
# so that anyone can check a shipped binary against its source.
#
# Debug information names the source and build folders: both are mapped to ".". GCC applies
# the last map that matches, so the build folder's map, which may lie inside the source
# folder, comes last.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(test_placeholder PRIVATE
        "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()

# A PE image's header holds the link time, and its checksum follows from it.
if(WIN32 AND NOT MSVC)
    target_link_options(test_placeholder PRIVATE LINKER:--no-insert-timestamp)
endif()
