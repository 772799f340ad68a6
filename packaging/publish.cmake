# Helpers of the scripts that make the packages and their SBOMs (external.cmake, pack.cmake,
# source.cmake, sbom.cmake), which CPack's External generator runs with the variables of
# cpack-config.cmake.

# tp_run([INPUT_FILE file] [OUTPUT_FILE file] [WORKING_DIRECTORY dir] [QUIET] command...
# [| command...]): runs a
# pipe of commands, each in the tools' environment (tp_env), and stops packing unless every one
# succeeds, removing the part-made packages listed in tp_partial first.
function(tp_run)
    cmake_parse_arguments(PARSE_ARGV 0 run "QUIET" "INPUT_FILE;OUTPUT_FILE;WORKING_DIRECTORY" "")
    set(args COMMAND ${tp_env})
    foreach(arg IN LISTS run_UNPARSED_ARGUMENTS)
        if(arg STREQUAL "|")
            list(APPEND args COMMAND ${tp_env})
        else()
            list(APPEND args "${arg}")
        endif()
    endforeach()
    if(run_OUTPUT_FILE)
        list(APPEND args OUTPUT_FILE "${run_OUTPUT_FILE}")
    elseif(run_QUIET)
        list(APPEND args OUTPUT_QUIET)
    endif()
    if(run_INPUT_FILE)
        list(APPEND args INPUT_FILE "${run_INPUT_FILE}")
    endif()
    if(run_WORKING_DIRECTORY)
        list(APPEND args WORKING_DIRECTORY "${run_WORKING_DIRECTORY}")
    endif()
    execute_process(${args} RESULTS_VARIABLE statuses)
    foreach(status IN LISTS statuses)
        if(NOT status STREQUAL "0")
            file(REMOVE ${tp_partial})
            string(REPLACE ";" " " command "${run_UNPARSED_ARGUMENTS}")
            message(FATAL_ERROR "${command}\nfailed (${statuses}): no package made")
        endif()
    endforeach()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/write.cmake") # tp_write

# tp_publish(part final): PART, a package made under a hidden name in its final folder, is
# read whole by the tool made for it, then takes its final name, then gets its SBOM, written
# from the final file's bytes. A package that fails its check or gets no SBOM is removed, so a
# failed run leaves no package but whole ones, each beside the SBOM that matches it.
function(tp_publish part final)
    if(final MATCHES "[.]deb$")
        tp_run(QUIET "${tp_dpkg_deb}" --info "${part}")
        tp_run(QUIET "${tp_dpkg_deb}" --contents "${part}")
    elseif(final MATCHES "[.]zip$" AND tp_unzip)
        tp_run(QUIET "${tp_unzip}" -tq "${part}")
    elseif(final MATCHES "[.]zip$")
        tp_run(QUIET "${CMAKE_COMMAND}" -E tar tf "${part}")
    else()
        tp_run("${tp_gzip}" -t "${part}")
    endif()
    file(RENAME "${part}" "${final}")
    # In a process of its own, so that its failure can be answered by removing the package.
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DCPACK_PACKAGE_FILES=${final}"
        "-DCPACK_PACKAGE_DIRECTORY=${CPACK_PACKAGE_DIRECTORY}"
        "-DCPACK_PACKAGE_NAME=${CPACK_PACKAGE_NAME}"
        "-DCPACK_PACKAGE_VERSION=${CPACK_PACKAGE_VERSION}"
        "-DCPACK_INSTALLED_DIRECTORIES=${CPACK_INSTALLED_DIRECTORIES}"
        "-Dtp_record=${tp_record}" "-Dtp_licences=${tp_licences}"
        -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sbom.cmake" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        file(REMOVE "${final}" "${final}.cdx.json")
        message(FATAL_ERROR "${final}: removed, its SBOM could not be written (${status})")
    endif()
    message(STATUS "Package: ${final}")
endfunction()

# tp_part(out final): the hidden name that FINAL is made under, in the same folder; the old
# package of that name and its SBOM are removed first, so that no earlier run's is left beside
# a failed one's.
function(tp_part out final)
    get_filename_component(dir "${final}" DIRECTORY)
    get_filename_component(name "${final}" NAME)
    file(REMOVE "${final}" "${final}.cdx.json" "${dir}/.part-${name}" "${dir}/.part-${name}.cdx.json")
    set(${out} "${dir}/.part-${name}" PARENT_SCOPE)
endfunction()
