# Packages of the installed tree, made from a Release build: a .zip for Windows, a .tar.gz
# elsewhere, and a .deb besides for Linux. Each file name carries the version and the
# architecture. CPack's External generator stages the install tree once; packaging/pack.cmake
# then makes each package with the tool made for it, so that its bytes repeat whoever packs it,
# with the notices the linked components ask for and an SBOM beside it (packaging/notices.cmake,
# sbom.cmake). The source package is Git's archive of the commit (packaging/source.cmake).
set(TEST_PLACEHOLDER_MAINTAINER "The test_placeholder authors <authors@test-placeholder.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_VENDOR "The test_placeholder authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "passing test to hold a suite's place")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "test_placeholder writes one line, Talvex test placeholder - PASSED, to\n"
    "standard output and exits with status 0, whatever starts it. A test suite\n"
    "can hold it as its one passing test before its real tests exist.\n"
    "It comes with a CMake package that imports it as\n"
    "test_placeholder::test_placeholder.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# The target's processor, named alike on every toolchain: for a native build CMake names the
# host's (AMD64 on Windows), where cl and clang-cl name the target's (x64, ARM64).
set(processor "${CMAKE_SYSTEM_PROCESSOR}")
if(CMAKE_CXX_COMPILER_ARCHITECTURE_ID)
    set(processor "${CMAKE_CXX_COMPILER_ARCHITECTURE_ID}")
endif()
string(TOLOWER "${processor}" processor)
if(processor MATCHES "^(amd64|x64)$")
    set(processor x86_64)
endif()
string(TOLOWER "${CMAKE_SYSTEM_NAME}-${processor}" platform)
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${platform}")
# The packages hold a stripped program, but CPack's strip ignores a strip that fails:
# packaging/pack.cmake strips it and checks.
set(CPACK_STRIP_FILES OFF)
# Not the umask of whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian allows no underscore in a package name.
set(CPACK_DEBIAN_PACKAGE_NAME test-placeholder)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TEST_PLACEHOLDER_MAINTAINER}")
# A .deb only for a Linux target and where dpkg can make it, for the target's architecture as
# dpkg-architecture names the compiler's triple (amd64, riscv64, armhf, i386...), not for that
# of the machine that builds, which is what CPack asks dpkg for.
find_program(DPKG_ARCHITECTURE dpkg-architecture)
find_program(DPKG_DEB dpkg-deb)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND DPKG_ARCHITECTURE AND DPKG_DEB AND GZIP)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -dumpmachine
        OUTPUT_VARIABLE triple OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND "${DPKG_ARCHITECTURE}" -t "${triple}" -qDEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
endif()
# Which packages cpack makes, unless -D TEST_PLACEHOLDER_PACKAGES=... names some of them.
if(WIN32)
    set(packages zip)
else()
    set(packages tar.gz)
endif()
if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    list(APPEND packages deb)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    message(STATUS "test_placeholder: no .deb, which needs dpkg-architecture, dpkg-deb and gzip")
endif()
# Each package's file: pack.cmake writes them under these names, the package checks read
# TEST_PLACEHOLDER_PACKAGE_FILES.
set(CPACK_DEBIAN_FILE_NAME
    "${CPACK_DEBIAN_PACKAGE_NAME}_${PROJECT_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb")
set(TEST_PLACEHOLDER_PACKAGE_FILES)
foreach(kind IN LISTS packages)
    set(file "${CPACK_PACKAGE_FILE_NAME}.${kind}")
    if(kind STREQUAL "deb")
        set(file "${CPACK_DEBIAN_FILE_NAME}")
    endif()
    list(APPEND TEST_PLACEHOLDER_PACKAGE_FILES "${PROJECT_BINARY_DIR}/${file}")
endforeach()
set(CPACK_GENERATOR External)
set(CPACK_SOURCE_GENERATOR External)
set(CPACK_EXTERNAL_REQUESTED_VERSIONS 1.0)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
# One tree, as cmake --install gives it, whatever components the install rules name.
set(CPACK_MONOLITHIC_INSTALL ON)
# The archives repeat their bytes only as GNU tar and Info-ZIP's zip make them (pack.cmake);
# the package checks ask it too.
find_program(TAR NAMES gtar tar)
set(gnu_tar OFF)
if(TAR)
    execute_process(COMMAND "${TAR}" --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
    if(tar_version MATCHES "GNU tar")
        set(gnu_tar ON)
    endif()
endif()
find_program(ZIP zip)
find_program(UNZIP unzip)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_package(Git QUIET) # for the time of the last commit, and the source package
get_target_property(link_record test_placeholder TEST_PLACEHOLDER_LINK_RECORD)
configure_file(packaging/cpack-config.cmake.in cpack-config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/cpack-config.cmake")

include(CPack)
