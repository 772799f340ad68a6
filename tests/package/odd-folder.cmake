# Builds and packs this project again in a folder whose path holds a space, a non-ASCII letter
# and characters that the shell, Make or CMake treat specially, and checks that each package
# is the same bytes as this build's, packed now with the same time.
#
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME -D CONFIG=NAME -D PACKAGES=NAME,...
#              -D GIT=PATH -D CPACK=PATH -P odd-folder.cmake [-- CONFIGURE_OPTION...]
#   BUILD      this build's folder; the odd folder is made inside it
#   PACKAGES   the names of the package files, separated by commas
#   GIT        lists the files of the source, which are copied as they are, committed or not
# Says "SKIP:" (which the test takes for a skip) where SOURCE is not a Git checkout of its own.
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(odd-folder.cmake SOURCE BUILD GENERATOR CONFIG PACKAGES GIT CPACK)

# step(NAME COMMAND...): runs one step in the packages' time, and stops at its failure.
function(step name)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${epoch}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message("${output}")
        message(FATAL_ERROR "the odd folder's ${name} failed (${status})")
    endif()
endfunction()

# A source package unpacked inside another checkout is not that checkout's.
execute_process(COMMAND "${GIT}" -C "${SOURCE}" rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(top)
    file(REAL_PATH "${top}" top)
endif()
file(REAL_PATH "${SOURCE}" source)
if(NOT top STREQUAL source)
    message("SKIP: ${SOURCE} is not a Git checkout, whose files could be listed")
    return()
endif()
execute_process(COMMAND "${GIT}" -C "${SOURCE}" -c core.quotePath=false ls-files
    OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
# The time this build's packages took: SOURCE_DATE_EPOCH's, else the last commit's.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
    execute_process(COMMAND "${GIT}" -C "${SOURCE}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()

set(odd "${BUILD}/odd folder/é $x #1 'q' &(!)~%@+=,[x]")
file(REMOVE_RECURSE "${BUILD}/odd folder")
string(REPLACE "\n" ";" files "${files}")
foreach(file IN LISTS files)
    if(file)
        get_filename_component(dir "${odd}/src/${file}" DIRECTORY)
        file(COPY "${SOURCE}/${file}" DESTINATION "${dir}")
    endif()
endforeach()

step(configure "${CMAKE_COMMAND}" -S "${odd}/src" -B "${odd}/build" -G "${GENERATOR}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}" -DBUILD_TESTING=OFF --no-warn-unused-cli ${options})
step(build "${CMAKE_COMMAND}" --build "${odd}/build" --config "${CONFIG}")
step(packaging "${CPACK}" -C "${CONFIG}" WORKING_DIRECTORY "${odd}/build")
set(plain "${BUILD}/odd folder/plain")
step("build's packaging" "${CPACK}" -C "${CONFIG}" -B "${plain}" WORKING_DIRECTORY "${BUILD}")

set(differ "")
string(REPLACE "," ";" PACKAGES "${PACKAGES}")
foreach(name IN LISTS PACKAGES)
    foreach(file IN ITEMS "${name}" "${name}.cdx.json")
        execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
            "${plain}/${file}" "${odd}/build/${file}" RESULT_VARIABLE status)
        if(status EQUAL 0)
            message("same: ${file}")
        else()
            list(APPEND differ "${file}")
        endif()
    endforeach()
endforeach()
if(differ)
    message(FATAL_ERROR "not the same bytes as this build's, packed in ${odd}: ${differ}")
endif()
