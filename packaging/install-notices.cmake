# Writes the NOTICES that `cmake --install` copies into the documentation folder: the same text
# that the archives carry, made by notices.cmake, unless it is already newer than the link
# record and the settings file. Written whole or not at all (write.cmake).
#
# usage: cmake -D SETTINGS=file -D RECORD=file -D OUT=file -P install-notices.cmake
#          (after each link, and on every build, link-step.cmake)
#   SETTINGS  the settings file
#   RECORD    the link record
#   OUT       the NOTICES written
cmake_policy(VERSION 3.25...4.3) # the policies of this project, not the old ones a bare script gets
include("${CMAKE_CURRENT_LIST_DIR}/notices.cmake") # tp_notices

# IS_NEWER_THAN holds for equal times too: then OUT is written again.
if(EXISTS "${OUT}" AND NOT "${RECORD}" IS_NEWER_THAN "${OUT}"
   AND NOT "${SETTINGS}" IS_NEWER_THAN "${OUT}")
    return()
endif()

get_filename_component(out "${OUT}" DIRECTORY)
set(tree "${out}/tree")
file(REMOVE_RECURSE "${tree}")
tp_notices(ARCHIVE "${tree}" "${SETTINGS}" "${RECORD}" built_using static_built_using)
file(READ "${tree}/NOTICES" notices)
tp_write("${OUT}" "${notices}")
file(REMOVE_RECURSE "${tree}")
