# Stands in for the toolchain that vcpkg chain-loads for its x64-linux triplet,
# scripts/toolchains/linux.cmake (vcpkg commit 127402f1), for a native x86_64 host.
#
# Reads the triplet's settings, as vcpkg_cmake_configure passes them: VCPKG_TARGET_ARCHITECTURE
# (x64, the only one this stands in for), VCPKG_C_FLAGS, VCPKG_CXX_FLAGS and their _DEBUG and
# _RELEASE forms, VCPKG_LINKER_FLAGS and its _DEBUG and _RELEASE forms, VCPKG_CRT_LINKAGE.
# Sets CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR, CMAKE_CROSSCOMPILING, the languages' and
# linkers' _INIT flags, and lists the triplet's settings for try_compile.
include_guard(GLOBAL)

# The checks that CMake compiles see the triplet's flags too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
    VCPKG_CRT_LINKAGE VCPKG_TARGET_ARCHITECTURE
    VCPKG_C_FLAGS VCPKG_CXX_FLAGS VCPKG_C_FLAGS_DEBUG VCPKG_CXX_FLAGS_DEBUG
    VCPKG_C_FLAGS_RELEASE VCPKG_CXX_FLAGS_RELEASE
    VCPKG_LINKER_FLAGS VCPKG_LINKER_FLAGS_DEBUG VCPKG_LINKER_FLAGS_RELEASE)

# vcpkg names the system on the command line, which alone would make CMake take the build for
# a cross build; on an x86_64 Linux host it is a native one.
set(CMAKE_SYSTEM_NAME Linux CACHE STRING "")
if(NOT VCPKG_TARGET_ARCHITECTURE STREQUAL "x64")
    message(FATAL_ERROR "this stand-in is for x64 only, not ${VCPKG_TARGET_ARCHITECTURE}")
endif()
set(CMAKE_SYSTEM_PROCESSOR x86_64 CACHE STRING "")
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(CMAKE_CROSSCOMPILING OFF CACHE BOOL "")
endif()

# Every object position-independent, as the triplet's static libraries must be.
string(APPEND CMAKE_C_FLAGS_INIT " -fPIC ${VCPKG_C_FLAGS} ")
string(APPEND CMAKE_CXX_FLAGS_INIT " -fPIC ${VCPKG_CXX_FLAGS} ")
foreach(config IN ITEMS DEBUG RELEASE)
    string(APPEND CMAKE_C_FLAGS_${config}_INIT " ${VCPKG_C_FLAGS_${config}} ")
    string(APPEND CMAKE_CXX_FLAGS_${config}_INIT " ${VCPKG_CXX_FLAGS_${config}} ")
endforeach()
foreach(kind IN ITEMS MODULE SHARED EXE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS_INIT " ${VCPKG_LINKER_FLAGS} ")
    if(VCPKG_CRT_LINKAGE STREQUAL "static")
        string(APPEND CMAKE_${kind}_LINKER_FLAGS_INIT "-static ")
    endif()
    foreach(config IN ITEMS DEBUG RELEASE)
        string(APPEND CMAKE_${kind}_LINKER_FLAGS_${config}_INIT " ${VCPKG_LINKER_FLAGS_${config}} ")
    endforeach()
endforeach()
