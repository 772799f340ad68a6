# The .deb of a target whose own libraries' packages are not installed, as a cross build's before
# `dpkg --add-architecture`: configures this project again for an architecture that dpkg has no
# package installed for (dpkg-architecture takes DEB_HOST_ARCH from the environment, as
# dpkg-buildpackage -a sets it), builds and packs it. The configure and cpack must leave the .deb
# out, naming the packages and how to install them, and cpack must make the rest; asked for the
# .deb alone, cpack must refuse it, saying the same.
#
# usage: cmake -D SOURCE=DIR -D BUILD=DIR -D GENERATOR=NAME -D CPACK=PATH -D ARCH=NAME
#              -P no-target-libraries.cmake [-- CONFIGURE_OPTION...]
#   BUILD  the folder of the build, made afresh
#   ARCH   an architecture that no package is installed for
cmake_policy(VERSION 3.25...4.3) # the project's policies, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/../script-arguments.cmake")
script_arguments(no-target-libraries.cmake SOURCE BUILD GENERATOR CPACK ARCH)

# says(what): stops unless the step's output, as one line (step_said), says that the .deb is
# not made ("no .deb", "No .deb") and how to install the target's libraries.
function(says what)
    string(TOLOWER "${step_said}" said)
    foreach(part IN ITEMS "no .deb" "sudo dpkg --add-architecture ${ARCH}"
                          "apt-get install libc6:${ARCH} libgcc-s1:${ARCH}")
        string(FIND "${said}" "${part}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${what} did not say \"${part}\":\n${step_output}")
        endif()
    endforeach()
endfunction()

# made(out suffix): the files of BUILD whose names end with SUFFIX.
function(made out suffix)
    string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${BUILD}")
    file(GLOB files LIST_DIRECTORIES false "${pattern}/*${suffix}")
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${BUILD}")
step("the configure" "${CMAKE_COMMAND}" -E env "DEB_HOST_ARCH=${ARCH}" "${CMAKE_COMMAND}"
    -S "${SOURCE}" -B "${BUILD}" -G "${GENERATOR}" -DCMAKE_BUILD_TYPE=Release
    -DBUILD_TESTING=OFF --no-warn-unused-cli ${options})
says("the configure")
step("the build" "${CMAKE_COMMAND}" --build "${BUILD}" --config Release)
set(pack "${CPACK}" -C Release --config "${BUILD}/CPackConfig.cmake" -B "${BUILD}")
step("the packing" ${pack})
says("the packing")
made(archives .tar.gz)
made(debs .deb)
if(NOT archives)
    message(FATAL_ERROR "the packing made no .tar.gz:\n${step_output}")
elseif(debs)
    message(FATAL_ERROR "the packing made a .deb without the target's libraries: ${debs}")
endif()
step("the packing of the .deb" MAY_FAIL ${pack} -D TEST_PLACEHOLDER_PACKAGES=deb)
says("the packing of the .deb")
made(debs .deb)
if(step_status EQUAL 0)
    message(FATAL_ERROR "the packing of the .deb was not refused:\n${step_output}")
elseif(debs)
    message(FATAL_ERROR "the refused packing made a .deb: ${debs}")
endif()
message("${step_output}")
