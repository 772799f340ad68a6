# Stands in for vcpkg's toolchain file, scripts/buildsystems/vcpkg.cmake, which
# .ci/distributions has no vcpkg checkout to take from: what it does for a port without
# dependencies (vcpkg commit 127402f1).
#
# Reads, as vcpkg_cmake_configure passes them: VCPKG_CHAINLOAD_TOOLCHAIN_FILE, the triplet's
# toolchain, included first; _VCPKG_INSTALLED_DIR and VCPKG_TARGET_TRIPLET, the installed tree.
# Sets: CMAKE_MAP_IMPORTED_CONFIG_MINSIZEREL and _RELWITHDEBINFO, CMAKE_PREFIX_PATH and
# CMAKE_FIND_ROOT_PATH, and lists what it reads for try_compile.
include_guard(GLOBAL)
if(VCPKG_CHAINLOAD_TOOLCHAIN_FILE)
    include("${VCPKG_CHAINLOAD_TOOLCHAIN_FILE}")
endif()
# The checks that CMake compiles load the same triplet and toolchain.
get_property(z_vcpkg_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT z_vcpkg_in_try_compile)
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VCPKG_TARGET_TRIPLET
        VCPKG_TARGET_ARCHITECTURE VCPKG_CHAINLOAD_TOOLCHAIN_FILE _VCPKG_INSTALLED_DIR)
endif()

# An imported target that lacks the consumer's configuration takes Release's, not whichever
# configuration CMake finds first, which is Debug's where the package has both.
if(NOT DEFINED CMAKE_MAP_IMPORTED_CONFIG_MINSIZEREL)
    set(CMAKE_MAP_IMPORTED_CONFIG_MINSIZEREL MinSizeRel Release None "")
endif()
if(NOT DEFINED CMAKE_MAP_IMPORTED_CONFIG_RELWITHDEBINFO)
    set(CMAKE_MAP_IMPORTED_CONFIG_RELWITHDEBINFO RelWithDebInfo Release None "")
endif()

# The installed packages come before the system's; a Debug build looks in debug/ first.
set(z_vcpkg_installed "${_VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET}")
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(PREPEND CMAKE_PREFIX_PATH "${z_vcpkg_installed}/debug" "${z_vcpkg_installed}")
    list(PREPEND CMAKE_FIND_ROOT_PATH "${z_vcpkg_installed}/debug" "${z_vcpkg_installed}")
else()
    list(PREPEND CMAKE_PREFIX_PATH "${z_vcpkg_installed}" "${z_vcpkg_installed}/debug")
    list(PREPEND CMAKE_FIND_ROOT_PATH "${z_vcpkg_installed}" "${z_vcpkg_installed}/debug")
endif()
