# Run by CPack after it makes each package (CPACK_POST_BUILD_SCRIPTS), to make it again from
# the same staged tree so that its bytes do not depend on who packs it, where, or under which
# umask. CPack 3.25 writes an archive's members in the order the file system lists them, with
# the packager as their owner (a zip has a uid/gid field too), directories with the umask's
# modes, and the .deb's ar headers with the umask too. So: modes are set first (directories
# 0755, files 0644 or 0755) and times to the commit's; then GNU tar sorts by name and names
# root as owner, Info-ZIP's zip reads a sorted list and leaves out uid/gid (-X), and dpkg-deb
# builds the .deb with root as owner, adding the Built-Using field that CPack has no field for.
cmake_policy(VERSION 3.25) # the policies of this project, not CPack's defaults
if(CMAKE_HOST_WIN32)
    # Windows keeps no owners or POSIX modes for a zip to carry, and has none of these tools.
    return()
endif()
string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC) # SOURCE_DATE_EPOCH's time when it is set
set(ENV{LC_ALL} C)
find_program(TAR NAMES gtar tar)
find_program(ZIP zip)
find_program(DPKG_DEB dpkg-deb)
set(gnu_tar FALSE)
if(TAR)
    execute_process(COMMAND "${TAR}" --version OUTPUT_VARIABLE version)
    if(version MATCHES "GNU tar")
        set(gnu_tar TRUE)
    endif()
endif()

function(normalise dir)
    execute_process(COMMAND chmod -R u=rwX,go=rX "${dir}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find "${dir}" -exec touch -h -t "${stamp}" {} +
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

get_filename_component(name "${CPACK_TEMPORARY_DIRECTORY}" NAME)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "[.]tar[.]gz$" AND gnu_tar)
        normalise("${CPACK_TEMPORARY_DIRECTORY}")
        execute_process(
            COMMAND "${TAR}" --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
                    -cf - "${name}"
            COMMAND gzip -9n OUTPUT_FILE "${package}"
            WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
    elseif(package MATCHES "[.]zip$" AND ZIP)
        normalise("${CPACK_TEMPORARY_DIRECTORY}")
        file(REMOVE "${package}")
        execute_process(COMMAND find "${name}" COMMAND sort COMMAND "${ZIP}" -X -q -@ "${package}"
            WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
    elseif(package MATCHES "[.]deb$" AND DPKG_DEB)
        set(root "${CPACK_TOPLEVEL_DIRECTORY}/root")
        file(REMOVE_RECURSE "${root}")
        file(MAKE_DIRECTORY "${root}/DEBIAN")
        file(RENAME "${CPACK_TEMPORARY_DIRECTORY}/usr" "${root}/usr")
        file(COPY "${CPACK_TEMPORARY_DIRECTORY}/md5sums" DESTINATION "${root}/DEBIAN")
        file(READ "${CPACK_TEMPORARY_DIRECTORY}/control" control)
        string(STRIP "${control}" control)
        string(APPEND control "\n")
        file(READ "${CPACK_TOPLEVEL_DIRECTORY}/built-using" built_using)
        if(built_using)
            string(APPEND control "Built-Using: ${built_using}\n")
        endif()
        file(WRITE "${root}/DEBIAN/control" "${control}")
        normalise("${root}")
        execute_process(COMMAND "${DPKG_DEB}" --root-owner-group -Zxz --build "${root}" "${package}"
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    else()
        message(WARNING "${package}: kept as CPack made it, without GNU tar, zip or dpkg-deb; "
                        "its owners, modes and member order are those of whoever packed it")
    endif()
endforeach()
