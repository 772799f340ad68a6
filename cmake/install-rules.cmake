# What `cmake --install` and the packages hold: the executable, the CMake package that
# imports it as test_placeholder::test_placeholder, and the man page. Every path is
# relative to the prefix, so an installed tree works wherever it is unpacked.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS test_placeholder EXPORT test_placeholder-targets)

# One folder under every prefix, which find_package searches whether or not the consumer
# enables a language: GNUInstallDirs would pick lib/<multiarch>/ under /usr, which is searched
# only with one. ARCH_INDEPENDENT because the consumer only runs the executable: its own pointer
# size says nothing of whether it can, so a 32-bit project is not refused.
set(package_dir lib/cmake/test_placeholder)
install(EXPORT test_placeholder-targets NAMESPACE test_placeholder:: DESTINATION "${package_dir}")
write_basic_package_version_file(test_placeholder-config-version.cmake
    COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES "${PROJECT_SOURCE_DIR}/cmake/install-config.cmake"
    DESTINATION "${package_dir}" RENAME test_placeholder-config.cmake)
install(FILES "${PROJECT_BINARY_DIR}/test_placeholder-config-version.cmake"
    DESTINATION "${package_dir}")

# The man page is compressed as the packages want it, with -n so that the gzip header holds no
# name or time and the same page always gives the same bytes. It is compressed when installed,
# not built: a custom command's OUTPUT may not hold a "#", which a build folder's path may.
find_program(GZIP gzip)
mark_as_advanced(GZIP)
set(man_page "${PROJECT_SOURCE_DIR}/docs/test_placeholder.1")
if(GZIP)
    set(man_gz "${PROJECT_BINARY_DIR}/test_placeholder.1.gz")
    # GZIP in the environment would give gzip other options.
    install(CODE "execute_process(COMMAND \"\${CMAKE_COMMAND}\" -E env --unset=GZIP
        [==[${GZIP}]==] -9nc [==[${man_page}]==] OUTPUT_FILE [==[${man_gz}]==] COMMAND_ERROR_IS_FATAL ANY)")
    set(man_page "${man_gz}")
endif()
install(FILES "${man_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
