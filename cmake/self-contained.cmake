# test_placeholder_self_contained(<target>)
#
# Links the run-time libraries into <target>, so that it starts on any machine it is copied
# to: a Windows image linked the default way needs MinGW's DLLs, or the Visual C++ run-time's,
# beside it. On ELF it makes a static PIE, which keeps address randomisation, where one links
# and runs with the build's flags. macOS has no static system run-time, and needs none: its
# libc++ is on every Mac.
#
# Sets the target property TEST_PLACEHOLDER_STATIC_PIE to whether <target> is a static PIE,
# which hardening and the tests read.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/flag-style.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/link-check.cmake")

function(test_placeholder_self_contained target)
    test_placeholder_flag_style(flag_style)
    set_target_properties(${target} PROPERTIES TEST_PLACEHOLDER_STATIC_PIE OFF)
    if(flag_style STREQUAL "MSVC")
        set_target_properties(${target} PROPERTIES
            MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
        # A project whose cmake_minimum_required is below 3.15 (policy CMP0091 OLD when it
        # first enabled C++) has the DLL run-time's /MD in its default flags, and the property
        # above is ignored: the caller's copy of those flags, which is its directory's when
        # called from there, is switched to the static /MT instead.
        foreach(flags IN ITEMS CMAKE_CXX_FLAGS_DEBUG CMAKE_CXX_FLAGS_RELEASE
                               CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_MINSIZEREL)
            if(${flags} MATCHES "[-/]MDd?( |$)")
                string(REGEX REPLACE "([-/])MD(d?)( |$)" "\\1MT\\2\\3" value "${${flags}}")
                set(${flags} "${value}" PARENT_SCOPE)
                set(switched_runtime ON)
            endif()
        endforeach()
        if(switched_runtime)
            message(STATUS "${target}: policy CMP0091 is OLD here, so the static run-time "
                           "is chosen by replacing /MD with /MT in ${target}'s flags")
        endif()
    elseif(APPLE)
        message(STATUS "${target}: macOS has no static system run-time; linking dynamically")
    elseif(WIN32)
        target_link_options(${target} PRIVATE -static)
    else()
        # Flags that a static run-time cannot carry, such as the sanitizers', still link, and
        # the program then crashes at start: the check runs what it links.
        test_placeholder_check_link(static_pie HAVE_STATIC_PIE
            "#include <iostream>\nint main() { std::cout.flush(); }\n" RUN LINK_OPTIONS -static-pie)
        if(static_pie)
            set_target_properties(${target} PROPERTIES
                POSITION_INDEPENDENT_CODE ON TEST_PLACEHOLDER_STATIC_PIE ON)
            target_link_options(${target} PRIVATE -static-pie)
        else()
            message(STATUS "${target}: a static PIE does not link or run with this toolchain "
                           "and these flags; linking dynamically")
        endif()
    endif()
endfunction()
