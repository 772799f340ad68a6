# Run by CPack's External generator (CPACK_EXTERNAL_PACKAGE_SCRIPT) once it has staged the
# install tree: decides the packages asked for, their configuration and their time, and runs
# pack.cmake, or source.cmake, to make them.
#
# Reads:
#   CPACK_TEMPORARY_DIRECTORY        the staged tree
#   CPACK_TOPLEVEL_DIRECTORY         a folder to work in
#   CPACK_PACKAGE_DIRECTORY          where the packages go
#   CPACK_BUILD_CONFIG               cpack -C
#   CPACK_INSTALLED_DIRECTORIES      set for the source package only
#   TEST_PLACEHOLDER_PACKAGES        cpack -D
#   CPACK_TEST_PLACEHOLDER_SETTINGS  the settings file, of which it reads tp_source, tp_git,
#                                    tp_build_type, tp_record, tp_packages, tp_no_deb and
#                                    tp_source_archive
#   kinds.cmake                      its packages' names and the times they hold
#   SOURCE_DATE_EPOCH (environment)  the packages' time, where it is set (time.cmake)
# Sets:
#   SOURCE_DATE_EPOCH (environment)  the packages' time, in the tools' environment
#                                    (publish.cmake) that pack.cmake or source.cmake runs in
#
# First it refuses a list of packages, or a time, that it cannot make; then it removes every
# package that the run is asked for, with its SBOM, and refuses a link record that does not
# describe the image it packs (record.cmake). Then it runs pack.cmake, or source.cmake, as a
# cmake -P process of its own: there every error stops it, where CPack would carry on after a
# failed command and pack what it left; and nothing it sets reaches CPack or another generator.
cmake_policy(VERSION 3.25...4.3) # the policies of this project, not CPack's defaults
set(settings "${CPACK_TEST_PLACEHOLDER_SETTINGS}")
include("${settings}")
include("${CMAKE_CURRENT_LIST_DIR}/kinds.cmake") # tp_kind
include("${CMAKE_CURRENT_LIST_DIR}/publish.cmake") # tp_tools_env, tp_unpublish
include("${CMAKE_CURRENT_LIST_DIR}/time.cmake") # tp_package_time
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake") # record_stale

# The packages' time, which each package asked for must hold (kinds.cmake): the source package
# takes the commit's from Git.
tp_package_time(epoch "${tp_source}" "${tp_git}")
set(time "SOURCE_DATE_EPOCH=${epoch}")
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(time "The packages' time, ${epoch} (SOURCE_DATE_EPOCH is not set),")
endif()

# The packages asked for: the source package, or those that cpack -D TEST_PLACEHOLDER_PACKAGES
# names, each once, else all of this target's, saying why a Linux target has no .deb; a .deb
# asked for there is refused, saying why. Each is removed before anything else is done, with its
# SBOM and their hidden names, so that a run that fails leaves none of them, an earlier run's
# included; a run refused for what it is given removes nothing.
list(JOIN tp_packages ", " made)
if(CPACK_INSTALLED_DIRECTORIES)
    set(files "${tp_source_archive}.tar.gz")
else()
    set(packages "${tp_packages}")
    if(DEFINED TEST_PLACEHOLDER_PACKAGES)
        set(packages "${TEST_PLACEHOLDER_PACKAGES}")
        list(REMOVE_ITEM packages "")
        list(REMOVE_DUPLICATES packages)
        if(NOT packages)
            message(FATAL_ERROR "TEST_PLACEHOLDER_PACKAGES=${TEST_PLACEHOLDER_PACKAGES} names no "
                                "package: name one or more of ${made}, or leave it unset for all")
        endif()
    elseif(tp_no_deb)
        message(STATUS "No .deb: ${tp_no_deb}")
    endif()
    set(files)
    foreach(kind IN LISTS packages)
        if(kind STREQUAL "deb" AND tp_no_deb)
            message(FATAL_ERROR "TEST_PLACEHOLDER_PACKAGES=${TEST_PLACEHOLDER_PACKAGES} names "
                                "deb, but no .deb is made here: ${tp_no_deb}")
        elseif(NOT kind IN_LIST tp_packages)
            message(FATAL_ERROR "TEST_PLACEHOLDER_PACKAGES=${TEST_PLACEHOLDER_PACKAGES} names "
                                "${kind}, which is not made for this target: name one or more "
                                "of ${made}")
        endif()
        tp_kind(package "${kind}" "${settings}")
        list(GET package_times 0 earliest)
        list(GET package_times 1 latest)
        if(epoch LESS earliest OR epoch GREATER latest)
            message(FATAL_ERROR "${time} is outside the times a .${kind} holds, ${earliest} to "
                                "${latest} (docs/packaging.md says why): give SOURCE_DATE_EPOCH "
                                "a time between them, or leave out the .${kind} (cpack -D "
                                "TEST_PLACEHOLDER_PACKAGES=...)")
        endif()
        list(APPEND files "${package_file}")
    endforeach()
endif()
foreach(file IN LISTS files)
    tp_unpublish("${CPACK_PACKAGE_DIRECTORY}/${file}")
endforeach()

# In the tools' environment, where string(TIMESTAMP) takes SOURCE_DATE_EPOCH's time too.
tp_tools_env(env "${epoch}")
if(CPACK_INSTALLED_DIRECTORIES)
    execute_process(COMMAND ${env} "${CMAKE_COMMAND}" "-DSETTINGS=${settings}"
        "-DPACKAGE=${CPACK_PACKAGE_DIRECTORY}/${files}" -P "${CMAKE_CURRENT_LIST_DIR}/source.cmake"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "No package made (${status})")
    endif()
    return()
endif()

# The configuration is the one CPack installs: -C's, else the build type, else Release, as
# cmake_install.cmake takes it.
set(config "${CPACK_BUILD_CONFIG}")
if(NOT config)
    set(config "${tp_build_type}")
endif()
if(NOT config)
    set(config Release)
endif()
string(TOUPPER "${config}" upper) # as CMake takes a configuration's name
if(NOT upper STREQUAL "RELEASE")
    message(WARNING "Packing the ${config} build: the packages are meant to be made from the "
                    "Release build (cmake --workflow --preset release)")
endif()
# The paperwork is made from the link record: it must describe the image packed, as the build
# left it (before the packing's strip), and the packages at the versions installed now.
string(REPLACE "$<CONFIG>" "${config}" record "${tp_record}")
get_filename_component(build "${record}" DIRECTORY)
record_stale(stale "${record}" VERSIONS)
if(stale)
    message(FATAL_ERROR "No package made: ${stale}. Link it again, then pack: "
                        "cmake --build \"${build}\" --config ${config} --clean-first")
endif()

string(REPLACE ";" "," packages "${packages}")
execute_process(COMMAND ${env} "${CMAKE_COMMAND}" "-DSETTINGS=${settings}"
    "-DSTAGED=${CPACK_TEMPORARY_DIRECTORY}" "-DWORK=${CPACK_TOPLEVEL_DIRECTORY}"
    "-DOUT=${CPACK_PACKAGE_DIRECTORY}" "-DRECORD=${record}" "-DPACKAGES=${packages}"
    -P "${CMAKE_CURRENT_LIST_DIR}/pack.cmake" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "No package made (${status})")
endif()
