# Embeds placeholder/test_placeholder.manifest in the Windows image: it asks Windows to start
# the program as the invoker, without elevation.
#
# Reads:
#   WIN32, MSVC                        whether the target is a Windows image, and in cl's style
#   CMAKE_RC_COMPILER                  windres, on a POSIX host, is given the .rc on
#                                      standard input
# Sets:
#   SOURCES (target property)          the manifest, or the .rc that embeds it
#   LINK_OPTIONS (target property)     in cl's style
#   CMAKE_RC_COMPILE_OBJECT            that windres's rule, in the caller's scope
# Functions:
#   test_placeholder_windows_manifest(TARGET)
#       embeds the manifest in TARGET; does nothing for other targets
include_guard(GLOBAL)

function(test_placeholder_windows_manifest target)
    if(NOT WIN32)
        return()
    endif()
    set(dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../placeholder")
    if(MSVC)
        # The linker merges a listed manifest into the one it writes; embedding it from the
        # .rc as well would collide with that. The manifest asks for the execution level
        # itself, so the linker writes none of its own: lld-link (the ClangCL toolset's
        # linker) merges its own request with ours into attributes with a namespace prefix
        # (ms_asmv1:level), an image that Windows refuses to start. The VS generator takes
        # this as EnableUAC=false.
        target_sources(${target} PRIVATE "${dir}/test_placeholder.manifest")
        target_link_options(${target} PRIVATE /MANIFESTUAC:NO)
    else()
        set(rc "${dir}/test_placeholder.rc")
        # windres hands an .rc's path to its preprocessor through a shell (popen), which
        # expands a "$" in a folder's name. On a POSIX host the build's own shell gives windres
        # the .rc on standard input instead, from a copy that names the manifest by its full
        # path, since the .rc's folder is then not searched. llvm-windres reads standard input
        # only when told "-i -", and GNU windres, told so, only with the format given ("-J
        # rc"), having no file name to tell it by. (llvm-rc has a rule of CMake's own, which
        # starts each tool without a shell and takes the .rc where it is.)
        if(CMAKE_HOST_UNIX AND CMAKE_RC_COMPILER MATCHES "windres")
            file(READ "${rc}" text)
            string(REPLACE "\"test_placeholder.manifest\"" "\"${dir}/test_placeholder.manifest\""
                text "${text}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${rc}")
            set(rc "${CMAKE_CURRENT_BINARY_DIR}/test_placeholder.rc")
            file(GENERATE OUTPUT "${rc}" CONTENT "${text}")
            set(CMAKE_RC_COMPILE_OBJECT
                "<CMAKE_RC_COMPILER> <DEFINES> <INCLUDES> <FLAGS> -J rc -O coff -i - -o <OBJECT> < <SOURCE>"
                PARENT_SCOPE)
        endif()
        target_sources(${target} PRIVATE "${rc}")
        set_source_files_properties("${rc}" TARGET_DIRECTORY ${target}
            PROPERTIES OBJECT_DEPENDS "${dir}/test_placeholder.manifest")
    endif()
endfunction()
