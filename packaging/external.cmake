# Run by CPack's External generator (CPACK_EXTERNAL_PACKAGE_SCRIPT) once it has staged the
# install tree: runs the script that makes the packages (tp_script: pack.cmake, or source.cmake
# for the source package) as a cmake -P process of its own, given CPack's variables and ours.
# There every error stops it, where CPack would carry on after a failed command and pack what
# it left; and nothing it sets reaches CPack or another generator.
cmake_policy(VERSION 3.25...4.3) # the policies of this project, not CPack's defaults
get_cmake_property(names VARIABLES)
set(variables "")
foreach(name IN LISTS names)
    if(name MATCHES "^(CPACK_|tp_|TEST_PLACEHOLDER_)")
        string(APPEND variables "set(${name} [==[${${name}}]==])\n")
    endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/publish.cmake")
set(file "${CPACK_TOPLEVEL_DIRECTORY}/variables.cmake")
tp_write("${file}" "${variables}")
# In the tools' environment too, where string(TIMESTAMP) takes SOURCE_DATE_EPOCH's time.
execute_process(COMMAND ${tp_env} "${CMAKE_COMMAND}" "-Dtp_variables=${file}" -P "${tp_script}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "No package made (${status})")
endif()
