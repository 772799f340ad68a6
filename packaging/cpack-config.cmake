# Read by CPack for each generator (CPACK_PROJECT_CONFIG_FILE): refuses any but the External
# generator, which makes the packages and the source package alike with the scripts it runs
# (external.cmake), and install folders outside the prefix.
#
# Reads:
#   CPACK_GENERATOR                  the generator
#   CPACK_INSTALLED_DIRECTORIES      set for the source package only
#   CPACK_TEST_PLACEHOLDER_SETTINGS  the settings file, of which it reads tp_packages and
#                                    tp_outside_prefix
# Sets:
#   CPACK_EXTERNAL_ENABLE_STAGING    off for the source package, which is Git's archive
#
# Nothing here changes CPack's environment: each tool is given its own through cmake -E env.
# The project's policies hold for this file only: CPack reads on under its own.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25...4.3)
include("${CPACK_TEST_PLACEHOLDER_SETTINGS}")
if(NOT CPACK_GENERATOR STREQUAL "External")
    message(FATAL_ERROR "This project's packages are made by CPack's External generator, not "
        "${CPACK_GENERATOR}: run cpack without -G, and to make some of them only, name them, "
        "e.g. cpack -D TEST_PLACEHOLDER_PACKAGES=deb (of: ${tp_packages})")
endif()
if(tp_outside_prefix AND NOT CPACK_INSTALLED_DIRECTORIES)
    list(JOIN tp_outside_prefix ", " dirs)
    message(FATAL_ERROR "The packages hold the install tree under its prefix, and these install "
        "folders lie outside it: ${dirs}. Configure with folders relative to the prefix that "
        "do not climb out of it by \"..\", or absolute under it.")
endif()
if(CPACK_INSTALLED_DIRECTORIES)
    # The source package: Git's archive of the commit, not a copy of the source folder.
    set(CPACK_EXTERNAL_ENABLE_STAGING OFF)
endif()
cmake_policy(POP)
