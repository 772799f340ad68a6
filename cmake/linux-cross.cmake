# Cross-builds for Linux on another processor with Debian's cross compilers, and runs the
# result under qemu's user-mode emulator. LINUX_CROSS_TRIPLE names the target, as Debian's
# packages do: aarch64-linux-gnu, riscv64-linux-gnu, ...
# Debian: apt-get install g++-aarch64-linux-gnu qemu-user
if(NOT LINUX_CROSS_TRIPLE)
    message(FATAL_ERROR "Set LINUX_CROSS_TRIPLE to the target, such as aarch64-linux-gnu")
endif()
# The checks that CMake compiles read this file again, and need the triple too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LINUX_CROSS_TRIPLE)

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${LINUX_CROSS_TRIPLE}")
set(CMAKE_CXX_COMPILER ${LINUX_CROSS_TRIPLE}-g++)

set(sysroot /usr/${LINUX_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH "${sysroot}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# binfmt_misc may not be set up to start foreign executables, so the emulator is named. Its -L
# finds the target's dynamic loader and libraries for a build that is not self-contained.
find_program(QEMU NAMES qemu-${CMAKE_SYSTEM_PROCESSOR} qemu-${CMAKE_SYSTEM_PROCESSOR}-static)
mark_as_advanced(QEMU)
if(QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${QEMU}" -L "${sysroot}")
endif()
