# The .deb's copyright file, in Debian's machine-readable format. The texts of the GPL family
# stay in common-licenses.
#
# Reads:
#   licence-texts.txt (beside this file)  the License paragraph of each licence but 0BSD
# Functions:
#   tp_deb_copyright(OUT PROJECT PROGRAM LICENSE LICENCES COMMENT)
#       sets OUT to the copyright file for PROJECT under LICENSE (the text of its 0BSD
#       licence); where the executable, PROGRAM in the .deb's tree, links components in
#       (COMMENT, a line for each), a paragraph for it under LICENCES, the Debian names of
#       their licences, each then with its own License paragraph from licence-texts.txt
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/deb822.cmake") # tp_deb822_fold

function(tp_deb_copyright out project program license licences comment)
    string(REGEX MATCH "^[^\n]*" holder "${license}")
    string(REGEX REPLACE "^Copyright (\\(c\\) )?" "" holder "${holder}")
    tp_deb822_fold(body "${license}")
    list(JOIN licences " and " all)
    string(CONCAT copyright
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "Upstream-Name: ${project}\n\nFiles: *\nCopyright: ${holder}\nLicense: 0BSD\n")
    if(comment)
        string(APPEND copyright "\nFiles: ${program}\nCopyright: ${holder}\n"
            " and the holders that NOTICES.gz, beside this file, names for each linked component\n"
            "License: ${all}\nComment: Linked in statically:${comment}\n")
    endif()
    string(APPEND copyright "\nLicense: 0BSD${body}\n")
    # Each other licence's paragraph as licence-texts.txt words it. The texts hold semicolons,
    # so they are cut out of the file as strings, never as CMake lists.
    file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/licence-texts.txt" paragraphs)
    foreach(licence IN LISTS licences)
        string(FIND "${paragraphs}" "\nLicense: ${licence}\n" at)
        if(licence STREQUAL "0BSD")
            continue()
        elseif(at EQUAL -1)
            message(WARNING "packaging/licence-texts.txt has no text for ${licence}")
            string(APPEND copyright "\nLicense: ${licence}\n Its text was not recorded here: "
                "see the notices of the components under it, in NOTICES.gz beside this file.\n")
            continue()
        endif()
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${paragraphs}" ${at} -1 text)
        string(FIND "${text}" "\n\n" end)
        string(SUBSTRING "${text}" 0 ${end} text)
        string(STRIP "${text}" text)
        string(APPEND copyright "\n${text}\n")
    endforeach()
    set(${out} "${copyright}" PARENT_SCOPE)
endfunction()
