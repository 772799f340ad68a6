# A toolchain file as a sysroot's are (Yocto's, Buildroot's): find_package() searches only under
# its roots (CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY), to which it adds one that holds nothing,
# so that every prefix it is given is moved under them. It wraps this build's own toolchain
# file, if there is one, so that the consumer is built and run as this build's are.
#
# Input Variables:
#   TEST_PLACEHOLDER_TOOLCHAIN_FILE  this build's toolchain file, or empty
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TEST_PLACEHOLDER_TOOLCHAIN_FILE)
if(TEST_PLACEHOLDER_TOOLCHAIN_FILE)
    include("${TEST_PLACEHOLDER_TOOLCHAIN_FILE}")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH "${CMAKE_CURRENT_LIST_DIR}/sysroot")
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
