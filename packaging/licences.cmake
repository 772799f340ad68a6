# The licence of each component that the link takes in, as licences.txt records it.
#
# Reads:
#   licences.txt (beside this file)  a row for each Debian source package
# Functions:
#   tp_licence(OUT SOURCE)           sets OUT to the row for the Debian source package SOURCE,
#                                    as a list of its fields (see licences.txt), or empty where
#                                    it has none
function(tp_licence out source)
    file(STRINGS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/licences.txt" rows REGEX "^[^#]")
    set(row "")
    foreach(r IN LISTS rows)
        if(r MATCHES "^([^|]*)[|]" AND CMAKE_MATCH_1 STREQUAL source)
            string(REPLACE "|" ";" row "${r}")
            break()
        endif()
    endforeach()
    set(${out} "${row}" PARENT_SCOPE)
endfunction()
