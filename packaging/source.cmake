# Makes the source package: Git's archive of the commit checked out, which holds exactly the
# files Git tracks, root as their owner and the commit's time, in Git's order.
#
# Reads:
#   tp_git, tp_source, tp_source_archive, tp_gzip  of the settings file
# usage: cmake -D SETTINGS=file -D PACKAGE=file -P source.cmake    (run by external.cmake)
#   SETTINGS  the settings file
#   PACKAGE   the source package made
#
# It fills in packaging/commit-time (export-subst), so that a build of the unpacked source,
# with no Git, gives its packages the same time, and so the same bytes, as the checkout's.
cmake_policy(VERSION 3.25...4.3) # the policies of this project, not CPack's defaults
include("${SETTINGS}")
include("${CMAKE_CURRENT_LIST_DIR}/publish.cmake")
if(NOT EXISTS "${tp_git}")
    message(FATAL_ERROR "The source package is Git's archive of the commit: it needs Git")
endif()
execute_process(COMMAND "${tp_git}" status --porcelain --untracked-files=no
    WORKING_DIRECTORY "${tp_source}" OUTPUT_VARIABLE changed COMMAND_ERROR_IS_FATAL ANY)
if(changed)
    message(WARNING "The source package holds the last commit, without the changes to it that "
                    "are not committed:\n${changed}")
endif()
set(final "${PACKAGE}")
tp_part(part "${final}")
# tar.umask: Git's default of 002 would give files group write.
tp_run("${tp_git}" -c tar.umask=022 archive --format=tar "--prefix=${tp_source_archive}/"
    HEAD | "${tp_gzip}" -9n WORKING_DIRECTORY "${tp_source}" OUTPUT_FILE "${part}")
tp_publish("${part}" "${final}" "${SETTINGS}" "")
