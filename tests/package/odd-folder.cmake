# Builds and packs this project again in a folder whose path holds a space, a non-ASCII letter
# and characters that the shell, Make or CMake treat specially, and checks that each package
# is the same bytes as this build's, packed now with the same time.
#
# Reads:
#   SOURCE_DATE_EPOCH (environment)  that time, as this build's packages take it
#                                    (packaging/time.cmake)
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME -D CONFIG=NAME -D PACKAGES=NAME,...
#              -D GIT=PATH -D CPACK=PATH -P odd-folder.cmake [-- CONFIGURE_OPTION...]
#   BUILD      this build's folder; the odd folder is made inside it
#   PACKAGES   the names of the package files, separated by commas
#   GIT        lists the files of the source, a Git checkout of its own, which are copied as
#              they are, committed or not
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../packaging/time.cmake")
script_arguments(odd-folder.cmake SOURCE BUILD GENERATOR CONFIG PACKAGES GIT CPACK)

# Not through step(), which keeps stderr with stdout: the list is Git's stdout alone.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
    "${GIT}" -C "${SOURCE}" -c core.quotePath=false ls-files
    OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
# The time this build's packages take, which the copy, not a checkout, could not tell.
tp_package_time(epoch "${SOURCE}" "${GIT}")
set(env "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${epoch}")

set(odd "${BUILD}/odd folder/é $x #1 'q' &(!)~%@+=,[x]")
file(REMOVE_RECURSE "${BUILD}/odd folder")
string(REPLACE "\n" ";" files "${files}")
foreach(file IN LISTS files)
    if(file)
        get_filename_component(dir "${odd}/src/${file}" DIRECTORY)
        file(COPY "${SOURCE}/${file}" DESTINATION "${dir}")
    endif()
endforeach()

step("the odd folder's configure" ${env} "${CMAKE_COMMAND}" -S "${odd}/src" -B "${odd}/build"
    -G "${GENERATOR}" "-DCMAKE_BUILD_TYPE=${CONFIG}" -DBUILD_TESTING=OFF --no-warn-unused-cli
    ${options})
step("the odd folder's build" ${env} "${CMAKE_COMMAND}" --build "${odd}/build" --config "${CONFIG}")
step("the odd folder's packaging" ${env} "${CPACK}" -C "${CONFIG}"
    --config "${odd}/build/CPackConfig.cmake" -B "${odd}/build")
set(plain "${BUILD}/odd folder/plain")
step("this build's packaging" ${env} "${CPACK}" -C "${CONFIG}"
    --config "${BUILD}/CPackConfig.cmake" -B "${plain}")

set(differ "")
string(REPLACE "," ";" PACKAGES "${PACKAGES}")
foreach(name IN LISTS PACKAGES)
    foreach(file IN ITEMS "${name}" "${name}.cdx.json")
        step("the comparison of ${file}" MAY_FAIL "${CMAKE_COMMAND}" -E compare_files
            "${plain}/${file}" "${odd}/build/${file}")
        if(step_status EQUAL 0)
            message("same: ${file}")
        else()
            list(APPEND differ "${file}")
        endif()
    endforeach()
endforeach()
if(differ)
    message(FATAL_ERROR "not the same bytes as this build's, packed in ${odd}: ${differ}")
endif()
