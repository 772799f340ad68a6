# The kinds of package, one row each: the one place that knows, for a kind or a package file,
# its file's name, how it is made, how it is read whole before it takes that name, and how its
# notices are laid out. The configure (CMakeLists.txt), packing (external.cmake, pack.cmake),
# publishing (publish.cmake) and the package checks ask it; docs/packaging.md says how to add
# a kind.
#
# Reads:
#   tp_archive, tp_version, tp_deb_name, tp_deb_arch, tp_tar,
#   tp_gnu_tar, tp_zip, tp_gzip, tp_unzip, tp_dpkg_deb         of SETTINGS, the settings file
# Sets:
#   <OUT>_kind     the kind, with which its file's name ends, after a dot
#   <OUT>_file     the file name of this target's package of that kind
#   <OUT>_make     the function of pack.cmake that makes it, called as <make>(part tool)
#   <OUT>_tool     the tool that makes its bytes the same every time; false where it was not
#                  found, and the function makes it by cmake -E tar instead
#   <OUT>_check    the tool that reads it whole, and <OUT>_reads the options of each read,
#                  one string each, split at spaces; the package's path follows them
#   <OUT>_notices  how its notices are laid out (notices.cmake): ARCHIVE or DEB
#   <OUT>_times    the earliest and the latest packages' time (SOURCE_DATE_EPOCH) that its
#                  members can carry, in seconds since 1970-01-01 00:00:00 UTC
# Functions:
#   tp_kind(OUT KIND|FILE SETTINGS)  sets the variables above to the row of KIND (tar.gz, zip
#                                    or deb), or of the kind whose name ends the package FILE's
#                                    name (its hidden name's too)
include_guard(GLOBAL)

function(tp_kind out kind settings)
    include("${settings}")
    set(kinds tar.gz zip deb)
    foreach(each IN LISTS kinds)
        string(REPLACE "." "[.]" suffix "${each}")
        if(kind MATCHES "[.]${suffix}$")
            set(kind "${each}")
            break()
        endif()
    endforeach()
    if(kind STREQUAL "tar.gz")
        set(file "${tp_archive}.tar.gz")
        set(make pack_tar_gz)
        set(tool "")
        if(tp_gnu_tar)
            set(tool "${tp_tar}")
        endif()
        set(check "${tp_gzip}")
        set(reads -t)
        set(notices ARCHIVE)
        # GNU tar's format holds any time (base 256 from 2242 on), but the packing stamps the
        # tree with touch -t, whose year has four digits: up to 9999-12-31 23:59:59.
        set(times 0 253402300799)
    elseif(kind STREQUAL "zip")
        set(file "${tp_archive}.zip")
        set(make pack_zip)
        set(tool "${tp_zip}")
        set(check "${tp_unzip}")
        set(reads -tq)
        if(NOT tp_unzip) # CMake lists it, where Info-ZIP's unzip is missing
            set(check "${CMAKE_COMMAND}")
            set(reads "-E tar tf")
        endif()
        set(notices ARCHIVE)
        # The DOS time of its entries, from 1980-01-01 00:00:00 to 2107-12-31 23:59:58 in steps
        # of two seconds (zip takes an odd second up to the next); a later one wraps to 1980.
        set(times 315532800 4354819198)
    elseif(kind STREQUAL "deb")
        set(file "${tp_deb_name}_${tp_version}_${tp_deb_arch}.deb")
        set(make pack_deb)
        set(tool "${tp_dpkg_deb}")
        set(check "${tp_dpkg_deb}")
        set(reads --info --contents) # its control archive, then its files
        set(notices DEB)
        # dpkg-deb gives its files the times they have on disk, clamped down to
        # SOURCE_DATE_EPOCH, and ext4 holds none after 2446-05-10 22:38:55: a later time would
        # be that in its files, and the one asked for in its ar headers.
        set(times 0 15032385535)
    else()
        message(FATAL_ERROR "${kind} is no kind of package (${kinds}), nor the file of one")
    endif()
    foreach(answer IN ITEMS kind file make tool check reads notices times)
        set(${out}_${answer} "${${answer}}" PARENT_SCOPE)
    endforeach()
endfunction()
