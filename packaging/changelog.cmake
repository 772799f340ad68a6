# The changelog's one reader. CHANGELOG.md, at the top of the source, is in Keep a Changelog's
# form: a section for each version, headed "## [<version>] - <YYYY-MM-DD>", whose changes are
# "- " items under "### <kind>" headings. The .deb's changelog (pack.cmake), and the release's
# refusal of a version without its section and its notes (release.cmake), are made of it.
#
# tp_changelog(out file version): the section of FILE for VERSION. Sets <out> to its text, the
# lines between its heading and the next section's heading (or the links' definitions that
# close the file), without the blank lines around them; and <out>_date to its date. Both are
# empty where FILE has no section for VERSION.
include_guard(GLOBAL)

function(tp_changelog out file version)
    set(text "")
    set(date "")
    file(READ "${file}" changelog)
    string(REPLACE "." "[.]" pattern "${version}")
    set(day "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]")
    set(heading "\n## \\[${pattern}\\] - (${day})\n")
    if("\n${changelog}" MATCHES "${heading}")
        set(date "${CMAKE_MATCH_1}")
        # What follows the heading, up to the next line that opens a section or defines a link.
        string(REGEX REPLACE ".*${heading}" "\n" text "\n${changelog}")
        string(REGEX REPLACE "\n(## |\\[).*" "" text "${text}")
        string(STRIP "${text}" text)
    endif()
    set(${out} "${text}" PARENT_SCOPE)
    set(${out}_date "${date}" PARENT_SCOPE)
endfunction()
