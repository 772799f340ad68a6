# What `cmake --install` and the packages hold, in two components:
#   runtime      the executable, its man page, and in the documentation folder LICENSE and,
#                where the link is recorded, NOTICES: what the image links in, and their terms
#   development  the CMake package that imports it as test_placeholder::test_placeholder
#
# Reads:
#   TEST_PLACEHOLDER_NOTICES (target property)   test_placeholder's NOTICES, where its link
#                                                is recorded (test_placeholder_link_record)
#   CMAKE_INSTALL_BINDIR, ..._MANDIR, ..._DOCDIR,
#   ..._DATAROOTDIR (GNUInstallDirs)             the folders that the files go to
#   CMAKE_INSTALL_PREFIX                         the prefix: a folder given as an absolute
#                                                path under it is taken relative to it
#   CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS  the folders' permissions, where the caller
#                                                sets it
# Sets:
#   CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS  0755, where the caller has not
#   test_placeholder_bindir,
#   test_placeholder_mandir,
#   test_placeholder_docdir                      the destinations
#   test_placeholder_outside_prefix              the settings that put a folder outside the
#                                                prefix, as NAME=value as the user gave it:
#                                                CMAKE_INSTALL_BINDIR, ..._MANDIR, ..._DOCDIR,
#                                                or ..._DATAROOTDIR where MANDIR and DOCDIR
#                                                are made of it
#   GZIP                                         gzip, which compresses the man page
# The packages, which hold the tree under its prefix, and the tests read what it sets.
#
# `cmake --install` only copies: the man page is compressed when the build is configured, and
# NOTICES is written after each link (packaging/link-step.cmake).
#
# Every destination is relative to the prefix, so that an installed tree works wherever it is
# unpacked, and --prefix and DESTDIR move all of it. A GNUInstallDirs folder given as an
# absolute path under CMAKE_INSTALL_PREFIX, as Nix gives each of them, is taken relative to it,
# which installs to the same place; one outside the prefix stays absolute. A relative folder is
# normalised: one that then climbs out of the prefix ("../bin", as Yocto gives it for /bin) is
# installed there, and is outside the prefix too.
#
# Whatever the umask, the install serves every user: CMake gives each file its permissions
# itself (0755 for the program, 0644 for the rest), and each folder that the install makes is
# given CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS, 0755 unless the caller sets it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include("${CMAKE_CURRENT_LIST_DIR}/tool-path.cmake")

set(test_placeholder_outside_prefix)
foreach(dir IN ITEMS BINDIR MANDIR DOCDIR)
    set(path "${CMAKE_INSTALL_${dir}}")
    cmake_path(NORMAL_PATH path)
    if(IS_ABSOLUTE "${path}")
        cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX "${path}" NORMALIZE inside)
        if(inside)
            file(RELATIVE_PATH path "${CMAKE_INSTALL_PREFIX}" "${path}")
        endif()
    elseif(path MATCHES "^[.][.](/|$)") # out of any prefix it is given
        set(inside OFF)
    else()
        set(inside ON)
    endif()
    if(NOT inside)
        # GNUInstallDirs leaves the cache entry of a folder that it makes of DATAROOTDIR empty.
        set(setting CMAKE_INSTALL_${dir})
        if("$CACHE{${setting}}" STREQUAL "")
            set(setting CMAKE_INSTALL_DATAROOTDIR)
        endif()
        list(APPEND test_placeholder_outside_prefix "${setting}=${${setting}}")
    endif()
    string(TOLOWER "${dir}" name)
    set(test_placeholder_${name} "${path}")
endforeach()
list(REMOVE_DUPLICATES test_placeholder_outside_prefix)

# One folder under every prefix, which find_package searches whether or not the consumer
# enables a language: GNUInstallDirs would pick lib/<multiarch>/ under /usr, which is searched
# only with one. ARCH_INDEPENDENT because the consumer only runs the executable: its own pointer
# size says nothing of whether it can, so a 32-bit project is not refused.
set(package_dir lib/cmake/test_placeholder)

# CMake makes each folder it installs into with CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS, but
# through mkdir(), which the umask still masks (CMake 3.25, and later sources alike): under
# umask 077 no other user could enter them. So the install's first rule notes which of its
# folders, and their parents, are not there yet, and its last gives those that it made the
# permissions; a folder that was there keeps its own. Only on POSIX hosts: they have the
# umask, and the root that ends each walk up.
if(NOT DEFINED CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS)
    set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
set(folders "${test_placeholder_bindir}" "${test_placeholder_mandir}/man1"
    "${test_placeholder_docdir}" "${package_dir}")
string(CONFIGURE [[
set(_test_placeholder_made)
set(_test_placeholder_dirs [==[@folders@]==])
if(NOT CMAKE_HOST_UNIX)
    set(_test_placeholder_dirs)
endif()
foreach(_test_placeholder_dir IN LISTS _test_placeholder_dirs)
    cmake_path(ABSOLUTE_PATH _test_placeholder_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
    set(_test_placeholder_dir "$ENV{DESTDIR}${_test_placeholder_dir}")
    cmake_path(ABSOLUTE_PATH _test_placeholder_dir NORMALIZE)
    while(NOT EXISTS "${_test_placeholder_dir}")
        list(APPEND _test_placeholder_made "${_test_placeholder_dir}")
        cmake_path(GET _test_placeholder_dir PARENT_PATH _test_placeholder_dir)
    endwhile()
endforeach()
]] note_folders @ONLY)
install(CODE "${note_folders}" ALL_COMPONENTS)

install(TARGETS test_placeholder EXPORT test_placeholder-targets
    RUNTIME DESTINATION "${test_placeholder_bindir}" COMPONENT runtime)

install(EXPORT test_placeholder-targets NAMESPACE test_placeholder:: DESTINATION "${package_dir}"
    COMPONENT development)
write_basic_package_version_file(test_placeholder-config-version.cmake
    COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/install-config.cmake.in"
    test_placeholder-config.cmake INSTALL_DESTINATION "${package_dir}")
install(FILES "${PROJECT_BINARY_DIR}/test_placeholder-config.cmake"
    DESTINATION "${package_dir}" COMPONENT development)
install(FILES "${PROJECT_BINARY_DIR}/test_placeholder-config-version.cmake"
    DESTINATION "${package_dir}" COMPONENT development)

# The man page is compressed as the packages want it, with -n so that the gzip header holds no
# name or time and the same page always gives the same bytes; GZIP in the environment would
# give gzip other options. It is made when the build is configured, and again when the page
# changes, not by a custom command, whose OUTPUT may not hold a "#", which a build folder's
# path may.
find_program(GZIP gzip)
mark_as_advanced(GZIP)
test_placeholder_tool_path(GZIP)
set(man_page "${PROJECT_SOURCE_DIR}/docs/test_placeholder.1")
if(GZIP)
    set(man_gz "${PROJECT_BINARY_DIR}/test_placeholder.1.gz")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${man_page}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=GZIP "${GZIP}" -9nc "${man_page}"
        OUTPUT_FILE "${man_gz}" COMMAND_ERROR_IS_FATAL ANY)
    set(man_page "${man_gz}")
endif()
install(FILES "${man_page}" DESTINATION "${test_placeholder_mandir}/man1" COMPONENT runtime)

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${test_placeholder_docdir}"
    COMPONENT runtime)
get_target_property(notices test_placeholder TEST_PLACEHOLDER_NOTICES)
if(notices)
    # A build stopped after its link, before its NOTICES was written (packaging/link-step.cmake),
    # leaves none: the install, and so cpack, says that and what mends it, not only that a file
    # is missing.
    string(CONFIGURE [[
if(NOT EXISTS "@notices@")
    message(FATAL_ERROR "@notices@ is missing: the build stopped after its link, before it "
        "was written. Link it again, then install or pack: "
        "cmake --build \"@PROJECT_BINARY_DIR@\" --config ${CMAKE_INSTALL_CONFIG_NAME} "
        "--clean-first")
endif()]] check @ONLY)
    install(CODE "${check}" COMPONENT runtime)
    install(FILES "${notices}" DESTINATION "${test_placeholder_docdir}" COMPONENT runtime)
endif()

# The last rule, once every file is in: the folders that the install made.
install(CODE [[
if(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS)
    foreach(_test_placeholder_dir IN LISTS _test_placeholder_made)
        if(IS_DIRECTORY "${_test_placeholder_dir}")
            file(CHMOD "${_test_placeholder_dir}"
                DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
        endif()
    endforeach()
endif()
unset(_test_placeholder_made)
unset(_test_placeholder_dirs)
unset(_test_placeholder_dir)
]] ALL_COMPONENTS)
