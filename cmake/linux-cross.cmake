# Cross-builds for Linux on another processor with Debian's cross compilers, and runs the
# result under qemu's user-mode emulator. A missing compiler, or a missing qemu where the tests
# are built, stops the configure with the packages to install; a QEMU that is no executable's
# path stops it, naming it (toolchain.cmake).
#
# Reads:
#   LINUX_CROSS_TRIPLE             the target, as Debian's packages name it: aarch64-linux-gnu,
#                                  riscv64-linux-gnu, ...
#   BUILD_TESTING                  whether the tests are built (unset: they are)
# Sets:
#   CMAKE_SYSTEM_NAME,
#   CMAKE_SYSTEM_PROCESSOR         Linux, on the triple's processor
#   CMAKE_CXX_COMPILER             <triple>-g++
#   QEMU                           the emulator found for the target
#   CMAKE_CROSSCOMPILING_EMULATOR  QEMU, where it is found
# Debian: apt-get install g++-aarch64-linux-gnu qemu-user
if(NOT LINUX_CROSS_TRIPLE)
    message(FATAL_ERROR "Set LINUX_CROSS_TRIPLE to the target, such as aarch64-linux-gnu")
endif()
# The checks that CMake compiles read this file again, and need the triple too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LINUX_CROSS_TRIPLE)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain.cmake")

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${LINUX_CROSS_TRIPLE}")
set(CMAKE_CXX_COMPILER ${LINUX_CROSS_TRIPLE}-g++)

set(sysroot /usr/${LINUX_CROSS_TRIPLE})
toolchain_root("${sysroot}")

# binfmt_misc may not be set up to start foreign executables, so the emulator is named. Its -L
# finds the target's dynamic loader and libraries for a build that is not self-contained.
find_program(QEMU NAMES qemu-${CMAKE_SYSTEM_PROCESSOR} qemu-${CMAKE_SYSTEM_PROCESSOR}-static)
mark_as_advanced(QEMU)
if(QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${QEMU}" -L "${sysroot}")
endif()

toolchain_begin("Cross-building for ${LINUX_CROSS_TRIPLE}")
toolchain_program(cross_compiler ${CMAKE_CXX_COMPILER} g++-${LINUX_CROSS_TRIPLE})
# Only the tests need the emulator: without it the link checks link and do not run.
if(NOT QEMU AND (BUILD_TESTING OR NOT DEFINED BUILD_TESTING))
    toolchain_missing("qemu-${CMAKE_SYSTEM_PROCESSOR} (which runs the tests)" qemu-user)
endif()
toolchain_end(TOOLS QEMU)
