# The time that every file in the packages takes, so that one commit always gives the same
# bytes.
#
# Reads:
#   SOURCE_DATE_EPOCH (environment)  the time, where it is set
#   SOURCE's packaging/commit-time   the commit's, which Git fills in when it makes the source
#                                    package (export-subst)
# Functions:
#   tp_package_time(OUT SOURCE GIT)  sets OUT to SOURCE_DATE_EPOCH's time when it is set, else
#                                    the commit's, from packaging/commit-time or as Git tells
#                                    it in a checkout, else the current time, with a warning.
#                                    GIT is Git's path, or empty
#
# A SOURCE_DATE_EPOCH that is set but is no count of seconds is refused, as
# reproducible-builds.org asks: another time in its place would hide the mistake.
function(tp_package_time out source git)
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT epoch STREQUAL "" AND NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH=${epoch} is not a time: give the seconds since "
                            "1970-01-01 00:00:00 UTC, a whole number not below 0, or leave it "
                            "unset for the last commit's time")
    elseif(epoch STREQUAL "")
        file(READ "${source}/packaging/commit-time" epoch)
        string(STRIP "${epoch}" epoch)
    endif()
    if(NOT epoch MATCHES "^[0-9]+$") # a checkout's copy holds Git's placeholder
        set(error "Git was not found")
        if(EXISTS "${git}")
            # In the C locale, as every tool whose output is read.
            execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${git}" log -1
                                    --format=%ct
                WORKING_DIRECTORY "${source}" RESULT_VARIABLE status
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE error)
        endif()
        if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
            message(WARNING "The packages take the current time, not the last commit's (set "
                            "SOURCE_DATE_EPOCH to give one):\n${error}")
            string(TIMESTAMP epoch "%s" UTC)
        endif()
    endif()
    set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
