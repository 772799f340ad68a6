# What the licences of the components that the link record names ask of whoever hands the
# binary on: NOTICES, with each component's copyright file and licence texts in full, beside
# the project's LICENSE in an archive, or beside the machine-readable copyright file in a .deb.
#
# Reads:
#   tp_name, tp_version, tp_program,
#   tp_deb_name, tp_deb_doc, tp_source  of SETTINGS, the settings file
#   licences.txt, licence-texts.txt,
#   lintian-overrides.in                beside this file, the first two through licences.cmake
#                                       and copyright.cmake
# Sets:
#   BUILT_USING                         the .deb's Built-Using field: the source of each
#                                       component whose licence asks for it
#   STATIC_BUILT_USING                  its Static-Built-Using field: the source of each static
#                                       library that the link took in, so that a rebuild
#                                       follows a fix of one
# Functions:
#   tp_notices(LAYOUT TREE SETTINGS RECORD BUILT_USING STATIC_BUILT_USING)
#       writes into TREE, the tree of a package whose notices are laid out as LAYOUT (DEB or
#       ARCHIVE, as kinds.cmake names it) before it is packed, the notices of RECORD, the link
#       record. A .deb of a static PIE also gets the lintian override that only such an
#       executable needs
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/licences.cmake") # tp_licence
include("${CMAKE_CURRENT_LIST_DIR}/copyright.cmake") # tp_deb_copyright
include("${CMAKE_CURRENT_LIST_DIR}/write.cmake") # tp_write

function(tp_notices layout tree settings record_file built_using_out static_built_using_out)
    include("${settings}")
    record_read("${record_file}" record)
    file(READ "${tp_source}/LICENSE" license)

    # Each component once: the source package, its version and the binary packages it came in.
    set(sources)
    set(static_built_using)
    foreach(line IN LISTS record_lines)
        record_fields("${line}")
        if(NOT kind STREQUAL "static")
            continue() # a shared library is not carried in the image: the package depends on it
        endif()
        if(package AND path MATCHES "[.]a$")
            list(APPEND static_built_using "${source} (= ${source_version})")
        endif()
        if(NOT source)
            set(source "${path}")
            set(source_version
                "SHA-256 ${sha256}, no package owns it; linked by ${record_toolchain}")
        endif()
        list(APPEND sources "${source}")
        set("version_${source}" "${source_version}")
        get_filename_component(name "${path}" NAME)
        list(APPEND "names_${source}" "${name}")
        if(package)
            list(APPEND "packages_${source}" "${package} ${version}")
        endif()
        list(APPEND "files_${source}" "${path}")
    endforeach()
    list(REMOVE_DUPLICATES sources)

    set(notices "${tp_name} ${tp_version} is under the Zero-Clause BSD licence (LICENSE).\n")
    if(record_none)
        string(APPEND notices "\nNo record was made of what its executable links: ${record_none}\n")
    elseif(sources)
        string(APPEND notices "Its executable carries code of the following components, "
            "linked in statically. Their notices and the licence texts they refer to follow.\n")
    endif()
    set(dep5_licences 0BSD)
    set(texts)
    set(copyrights)
    set(built_using)
    set(comment)
    foreach(source IN LISTS sources)
        set(v "${version_${source}}")
        list(REMOVE_DUPLICATES "packages_${source}")
        list(JOIN "packages_${source}" ", " packages)
        list(JOIN "files_${source}" "\n  " files)
        tp_licence(row "${source}")
        if(NOT row)
            message(WARNING "No licence is recorded for ${source} (packaging/licences.txt): "
                            "the notices name it without its licence")
            set(row "${source};NOASSERTION;unknown;;;;No licence is recorded for it here.")
        endif()
        list(GET row 1 spdx)
        list(GET row 2 dep5)
        list(GET row 3 common)
        list(GET row 4 offer)
        list(GET row 5 exempt)
        list(GET row 6 note)
        # The offer is owed for what the link takes beyond the files that waive it.
        string(REPLACE " " ";" exempt "${exempt}")
        set(owing "${names_${source}}")
        if(exempt)
            list(REMOVE_ITEM owing ${exempt})
        endif()
        if(offer AND NOT owing)
            set(offer "")
            list(JOIN "names_${source}" ", " names)
            if(note)
                string(APPEND note " ")
            endif()
            string(APPEND note "Of it only ${names} are linked in, which its licence lets any "
                "program link without offering their source.")
        endif()
        set(from "From Debian's ${packages}")
        if(NOT packages)
            set(from "From no package that dpkg knows")
        endif()
        string(APPEND notices "\n\n== ${source} ${v}\n${from}\n"
            "Licence: ${spdx}\nLinked files:\n  ${files}\n")
        string(APPEND comment "\n ${source} ${v} (${packages}): ${dep5}")
        if(offer)
            string(REPLACE "+" "%2B" url_version "${v}")
            string(APPEND notices "Its licence asks that its source be offered with the "
                "binary: it is Debian's source package ${source} ${v}, from `apt-get source "
                "${source}=${v}` or https://snapshot.debian.org/package/${source}/${url_version}/. "
                "To relink the executable with a changed ${source}, build this project's source "
                "(its source package) with it, as its docs/linking.md says; the build repeats bit "
                "for bit.\n")
            list(APPEND built_using "${source} (= ${v})")
        endif()
        if(note)
            message(VERBOSE "${source}: ${note}")
            string(APPEND notices "${note}\n")
        endif()
        foreach(package IN LISTS "packages_${source}")
            string(REGEX REPLACE " .*" "" package "${package}")
            set(copyright "/usr/share/doc/${package}/copyright")
            if(NOT EXISTS "${copyright}")
                message(WARNING
                    "${copyright} is missing: the notices of ${package} are not shipped")
                string(APPEND notices
                    "The notices of ${package} were not on the packaging machine.\n")
            else()
                file(REAL_PATH "${copyright}" copyright)
                file(SHA256 "${copyright}" same)
                string(APPEND notices "Its notices: ${package}'s copyright file, below.\n")
                if(NOT same IN_LIST copyrights)
                    list(APPEND copyrights "${same}")
                    file(READ "${copyright}" text)
                    string(APPEND notices "\n-- /usr/share/doc/${package}/copyright\n\n${text}")
                endif()
            endif()
        endforeach()
        string(REPLACE "," ";" common "${common}")
        list(APPEND texts ${common})
        string(REPLACE " and " ";" dep5 "${dep5}")
        list(APPEND dep5_licences ${dep5})
    endforeach()
    list(REMOVE_DUPLICATES texts)
    list(REMOVE_DUPLICATES dep5_licences)
    foreach(text IN LISTS texts)
        if(EXISTS "/usr/share/common-licenses/${text}")
            file(READ "/usr/share/common-licenses/${text}" body)
            string(APPEND notices
                "\n\n== ${text}, from /usr/share/common-licenses/${text}\n\n${body}")
        else()
            message(WARNING "/usr/share/common-licenses/${text} is missing: NOTICES lacks its text")
            string(APPEND notices "\n\n== ${text}: its text was not on the packaging machine.\n")
        endif()
    endforeach()

    if(layout STREQUAL "DEB")
        set(doc "${tree}/${tp_deb_doc}")
        tp_write("${doc}/NOTICES" "${notices}")
        tp_deb_copyright(copyright "${tp_name}" "usr/${tp_program}" "${license}"
            "${dep5_licences}" "${comment}")
        tp_write("${doc}/copyright" "${copyright}")
        # lintian takes a static PIE, an ELF shared object with no NEEDED entries, for a shared
        # library that lacks them; a dynamic executable has them, and the override would go unused.
        if(record_static AND NOT record_shared)
            set(overrides "${tree}/usr/share/lintian/overrides")
            file(MAKE_DIRECTORY "${overrides}")
            configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lintian-overrides.in"
                "${overrides}/${tp_deb_name}" @ONLY)
        endif()
    else()
        tp_write("${tree}/NOTICES" "${notices}")
        tp_write("${tree}/LICENSE" "${license}")
    endif()
    list(JOIN built_using ", " built_using)
    set(${built_using_out} "${built_using}" PARENT_SCOPE)
    list(REMOVE_DUPLICATES static_built_using)
    list(SORT static_built_using)
    list(JOIN static_built_using ", " static_built_using)
    set(${static_built_using_out} "${static_built_using}" PARENT_SCOPE)
endfunction()
