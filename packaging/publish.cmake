# Helpers of the scripts that make the packages and their SBOMs (external.cmake, pack.cmake,
# source.cmake, sbom.cmake): that a package appears only whole, beside its SBOM, and the tools'
# environment.
#
# Reads:
#   SOURCE_DATE_EPOCH (environment)  the packages' time (external.cmake sets it)
# Sets:
#   tp_partial (global property)     the part-made packages that a failure removes (tp_run,
#                                    tp_write): tp_part adds each, tp_publish takes it off
#                                    once it has its name
# Functions:
#   tp_tools_env(OUT EPOCH)          the command that gives a tool its environment
#   tp_run([OPTION...] COMMAND... [| COMMAND...])
#                                    runs a pipe of commands in it, and stops packing unless
#                                    every one succeeds
#   tp_unpublish(FINAL)              removes the package FINAL, its SBOM, and what a stopped
#                                    run left under their hidden names
#   tp_part(OUT FINAL)               the hidden name that FINAL is made under
#   tp_publish(PART FINAL SETTINGS RECORD)
#                                    reads PART whole, gives it its SBOM, then names it FINAL
# Each takes what else it needs as arguments.
include("${CMAKE_CURRENT_LIST_DIR}/write.cmake") # tp_write
include("${CMAKE_CURRENT_LIST_DIR}/kinds.cmake") # tp_kind

# tp_tools_env(out epoch): the command that gives a tool its environment. The tools' own
# settings from the environment (GZIP, TAR_OPTIONS, ZIPOPT) would change their output; the
# locale and time zone would change a zip's times and the sort order.
function(tp_tools_env out epoch)
    set(${out} "${CMAKE_COMMAND}" -E env --unset=GZIP --unset=TAR_OPTIONS --unset=ZIPOPT
        --unset=ZIP --unset=UNZIP LC_ALL=C TZ=UTC "SOURCE_DATE_EPOCH=${epoch}" PARENT_SCOPE)
endfunction()

# tp_run([INPUT_FILE file] [OUTPUT_FILE file] [WORKING_DIRECTORY dir] [QUIET] command...
# [| command...]): runs a pipe of commands, each in the tools' environment, and stops packing
# unless every one succeeds, removing the part-made packages first.
function(tp_run)
    cmake_parse_arguments(PARSE_ARGV 0 run "QUIET" "INPUT_FILE;OUTPUT_FILE;WORKING_DIRECTORY" "")
    tp_tools_env(env "$ENV{SOURCE_DATE_EPOCH}")
    set(args COMMAND ${env})
    foreach(arg IN LISTS run_UNPARSED_ARGUMENTS)
        if(arg STREQUAL "|")
            list(APPEND args COMMAND ${env})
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
            get_property(partial GLOBAL PROPERTY tp_partial)
            if(partial)
                file(REMOVE ${partial})
            endif()
            string(REPLACE ";" " " command "${run_UNPARSED_ARGUMENTS}")
            message(FATAL_ERROR "${command}\nfailed (${statuses}): no package made")
        endif()
    endforeach()
endfunction()

# tp_unpublish(final): removes the package FINAL, its SBOM, and what a run that was stopped left
# under their hidden names. A run does so for each package it is asked for before anything else
# (external.cmake), so that one that fails leaves none of them, an earlier run's included.
function(tp_unpublish final)
    get_filename_component(dir "${final}" DIRECTORY)
    get_filename_component(name "${final}" NAME)
    file(REMOVE "${final}" "${final}.cdx.json"
        "${dir}/.part-${name}" "${dir}/.part-${name}.cdx.json")
endfunction()

# tp_part(out final): the hidden name that FINAL is made under, in the same folder, which it
# lists as part-made. Nothing is left under it: the run removed it when it started.
function(tp_part out final)
    get_filename_component(dir "${final}" DIRECTORY)
    get_filename_component(name "${final}" NAME)
    set_property(GLOBAL APPEND PROPERTY tp_partial "${dir}/.part-${name}")
    set(${out} "${dir}/.part-${name}" PARENT_SCOPE)
endfunction()

# tp_publish(part final settings record): PART, a package made under a hidden name in its
# final folder, is read whole by the tool that its kind names (kinds.cmake), gets its SBOM,
# written from its bytes and RECORD, the link record (empty for the source package), and only
# then takes its final name: a run stopped in between leaves at most an SBOM without its
# package, never a package without its SBOM, and the next run removes it (tp_unpublish). A
# package that fails its check or gets no SBOM is removed, so a failed run leaves no package but
# whole ones, each beside the SBOM that matches it. SETTINGS is the settings file.
function(tp_publish part final settings record)
    tp_kind(package "${final}" "${settings}")
    foreach(read IN LISTS package_reads)
        separate_arguments(options UNIX_COMMAND "${read}")
        tp_run(QUIET "${package_check}" ${options} "${part}")
    endforeach()
    # In a process of its own, so that its failure can be answered by removing the package.
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DSETTINGS=${settings}" "-DPACKAGE=${part}"
        "-DFINAL=${final}" "-DRECORD=${record}"
        -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sbom.cmake" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        tp_unpublish("${final}")
        message(FATAL_ERROR "${final}: not made, its SBOM could not be written (${status})")
    endif()
    file(RENAME "${part}" "${final}" RESULT renamed)
    if(NOT renamed EQUAL 0)
        tp_unpublish("${final}")
        message(FATAL_ERROR "${final}: not made, ${part} could not take its name: ${renamed}")
    endif()
    get_property(partial GLOBAL PROPERTY tp_partial)
    list(REMOVE_ITEM partial "${part}")
    set_property(GLOBAL PROPERTY tp_partial "${partial}")
    message(STATUS "Package: ${final}")
endfunction()
