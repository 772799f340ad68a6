# The CMake package's configuration file, installed as test_placeholder-config.cmake beside
# the targets file that install(EXPORT) writes: it imports test_placeholder::test_placeholder
# from the installed tree, wherever that is.
#
# The targets file loads each configuration's part with file(GLOB) over its own folder, which
# a "[" in the folder's path turns into a pattern that matches none of them (CMake 3.25 to
# 4.3 at least), leaving the target without a location. Where none was loaded, the parts are
# found here with the folder escaped, and loaded under the prefix they expect the targets file
# to have set: three folders above lib/cmake/test_placeholder, "" for the root.
include("${CMAKE_CURRENT_LIST_DIR}/test_placeholder-targets.cmake")
get_target_property(_test_placeholder_configs test_placeholder::test_placeholder
    IMPORTED_CONFIGURATIONS)
if(NOT _test_placeholder_configs)
    string(REGEX REPLACE "([][*?])" "[\\1]" _test_placeholder_dir "${CMAKE_CURRENT_LIST_DIR}")
    file(GLOB _test_placeholder_parts "${_test_placeholder_dir}/test_placeholder-targets-*.cmake")
    get_filename_component(_IMPORT_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
    if(_IMPORT_PREFIX STREQUAL "/")
        set(_IMPORT_PREFIX "")
    endif()
    foreach(_test_placeholder_part IN LISTS _test_placeholder_parts)
        include("${_test_placeholder_part}")
    endforeach()
    # As the targets file does after its own loading: each file the parts name must be there.
    foreach(_test_placeholder_file
            IN LISTS _cmake_import_check_files_for_test_placeholder::test_placeholder)
        if(NOT EXISTS "${_test_placeholder_file}")
            message(FATAL_ERROR "test_placeholder::test_placeholder names "
                                "${_test_placeholder_file}, which is not there: the install is "
                                "not whole")
        endif()
    endforeach()
    unset(_cmake_import_check_targets)
    unset(_cmake_import_check_files_for_test_placeholder::test_placeholder)
    unset(_IMPORT_PREFIX)
    unset(_test_placeholder_dir)
    unset(_test_placeholder_parts)
    unset(_test_placeholder_part)
    unset(_test_placeholder_file)
endif()
unset(_test_placeholder_configs)
