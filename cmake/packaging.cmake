# Packages of the installed tree, made by CPack from a Release build: a .tar.gz and a .deb
# on Linux, a .zip for Windows. Each file name carries the version and the architecture.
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
string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" platform)
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${platform}")
set(CPACK_STRIP_FILES ON)
# The package presets leave the generators to the target: a .zip for Windows, a .deb besides
# the .tar.gz for Linux.
if(WIN32)
    set(CPACK_GENERATOR ZIP)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR TGZ DEB)
else()
    set(CPACK_GENERATOR TGZ)
endif()
# Not the umask of whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian allows no underscore in a package name.
set(CPACK_DEBIAN_PACKAGE_NAME test-placeholder)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TEST_PLACEHOLDER_MAINTAINER}")
# The target's architecture, not that of the machine that builds (CPack asks dpkg for that).
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()

# The files Debian policy asks of every package go into the .deb only: the packaging
# configuration below adds their component when CPack makes a .deb. Its changelog must be
# gzipped: on a machine without gzip (Windows, say) they are left out.
if(GZIP)
    set(deb_doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_PACKAGE_NAME}")
    gzip_file("${PROJECT_SOURCE_DIR}/packaging/changelog" "${PROJECT_BINARY_DIR}/changelog.gz")
    add_custom_target(test_placeholder_changelog ALL DEPENDS "${PROJECT_BINARY_DIR}/changelog.gz")
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${deb_doc_dir}" RENAME copyright
        COMPONENT debian EXCLUDE_FROM_ALL)
    install(FILES "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION "${deb_doc_dir}"
        COMPONENT debian EXCLUDE_FROM_ALL)
    install(FILES "${PROJECT_SOURCE_DIR}/packaging/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides"
        RENAME "${CPACK_DEBIAN_PACKAGE_NAME}" COMPONENT debian EXCLUDE_FROM_ALL)
endif()
find_package(Git QUIET) # for the time of the last commit
configure_file(packaging/cpack-config.cmake.in cpack-config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/cpack-config.cmake")

include(CPack)
