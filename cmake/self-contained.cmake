# Links the C++ and compiler run-time libraries into a target, so that it starts on any machine
# it is copied to: a Windows image linked the default way needs MinGW's DLLs, or the Visual C++
# run-time's, beside it, and a Linux one the libstdc++ it was built with.
#
# Reads:
#   TEST_PLACEHOLDER_FULLY_STATIC            on: a Linux image is a static PIE instead, which
#                                            needs no loader or shared library at all, where
#                                            one links and runs with the build's flags
#   TEST_PLACEHOLDER_OLDEST_GLIBC (cache)    the oldest glibc that a Linux image linked with
#                                            the static C++ run-time promises to run on;
#                                            refused unless it is 2.N and no newer than the
#                                            target's glibc
#   the compiler's style (flag-style.cmake)  GNU's options, cl's, or neither
# Sets:
#   TEST_PLACEHOLDER_STATIC_PIE (target property)
#       whether the target is a static PIE (which hardening, lean and the tests read)
#   TEST_PLACEHOLDER_STATIC_CXX_RUNTIME (target property)
#       whether the C++ run-time is linked into it (which the packaging reads: a shared one is
#       a library the .deb depends on)
#   TEST_PLACEHOLDER_OLDEST_GLIBC (target property)
#       the cache variable's version, which the image check holds it to, or "" where it
#       promises none
#   CMAKE_CXX_LINK_PIE_SUPPORTED, CMAKE_CXX_FLAGS_<CONFIG>
#       in the caller's scope, its directory's when called from there: the first off for a
#       static PIE; in cl's style, /MT in place of the DLL run-time's /MD in the second, which
#       a project with policy CMP0091 OLD has
# Functions:
#   test_placeholder_self_contained(TARGET)  links the run-time libraries into TARGET
#   test_placeholder_target_glibc(VARIABLE)  sets VARIABLE to the version of the glibc that the
#                                            target's headers are of, as 2.36, or "" where the
#                                            target has no glibc or the probe did not compile:
#                                            it compiles a probe and runs nothing, so a cross
#                                            build needs no emulator. The answer is cached
#                                            under the link checks' key (link-check.cmake)
#
# The platform's C library stays the system's, as every program on the system takes it: the
# Windows image takes msvcrt.dll or the UCRT from Windows, a Linux one glibc and its loader,
# where the memory checkers and profilers that run a suite's tests (valgrind, heaptrack, any
# LD_PRELOAD tool) can follow it. macOS has no static system run-time, and needs none: its
# libc++ is on every Mac.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/flag-style.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/link-check.cmake")

function(test_placeholder_target_glibc variable)
    test_placeholder_check_key(key)
    set(result TEST_PLACEHOLDER_TARGET_GLIBC_${key})
    if(NOT DEFINED CACHE{${result}})
        # The version as text in the object, which file(STRINGS) finds, as CMake's own
        # compiler identification does; not as LTO bytecode, which would hide it.
        string(CONCAT source
            "#if __has_include(<features.h>)\n#include <features.h>\n#endif\n"
            "#define STR2(x) #x\n#define STR(x) STR2(x)\n"
            "#ifdef __GLIBC__\n"
            "extern char const glibc[] = \"INFO:glibc[\" STR(__GLIBC__) \".\" "
            "STR(__GLIBC_MINOR__) \"]\";\n"
            "#else\nextern char const glibc[] = \"INFO:glibc[]\";\n#endif\n")
        set(options)
        test_placeholder_flag_style(flag_style)
        if(flag_style STREQUAL "GNU")
            set(options COMPILE_DEFINITIONS -fno-lto)
        endif()
        set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
        set(copy "${CMAKE_CURRENT_BINARY_DIR}${CMAKE_FILES_DIRECTORY}/target-glibc")
        try_compile(compiled SOURCE_FROM_CONTENT glibc.cpp "${source}" ${options}
            COPY_FILE "${copy}")
        set(glibc "")
        if(compiled)
            file(STRINGS "${copy}" info REGEX "INFO:glibc\\[[0-9.]*\\]")
            string(REGEX MATCH "INFO:glibc\\[([0-9.]*)\\]" info "${info}")
            set(glibc "${CMAKE_MATCH_1}")
        endif()
        set(${result} "${glibc}" CACHE INTERNAL "The target's glibc, as its headers say")
    endif()
    set(${variable} "${${result}}" PARENT_SCOPE)
endfunction()

# The image asks glibc for its versions of the symbols it calls: GLIBC_2.34 for the start-up
# code's __libc_start_main, in every image linked against glibc 2.34 or later. Nothing linked
# in may ask for more. docs/linking.md says the same. A toolchain whose glibc is older makes
# images that ask for no more than it has, so that is the default there; a version newer than
# the toolchain's could never fail the check, and a version that is not 2.N would fail it, or
# drop it, without naming the setting.
set(target_glibc "")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    test_placeholder_target_glibc(target_glibc)
endif()
set(oldest_glibc 2.34)
if(target_glibc AND target_glibc VERSION_LESS oldest_glibc)
    set(oldest_glibc "${target_glibc}")
endif()
set(TEST_PLACEHOLDER_OLDEST_GLIBC "${oldest_glibc}"
    CACHE STRING "The oldest glibc that a Linux executable must run on (the image check holds it to this)")
if(NOT TEST_PLACEHOLDER_OLDEST_GLIBC MATCHES "^2[.](0|[1-9][0-9]*)$")
    message(FATAL_ERROR "TEST_PLACEHOLDER_OLDEST_GLIBC=${TEST_PLACEHOLDER_OLDEST_GLIBC} is no "
                        "glibc version: give one as 2.N, such as 2.34")
elseif(target_glibc AND TEST_PLACEHOLDER_OLDEST_GLIBC VERSION_GREATER target_glibc)
    message(FATAL_ERROR "TEST_PLACEHOLDER_OLDEST_GLIBC=${TEST_PLACEHOLDER_OLDEST_GLIBC} is newer "
                        "than the glibc this toolchain builds for, ${target_glibc}, so the "
                        "image check could never fail: give a version 2.N no newer than that")
endif()

function(test_placeholder_self_contained target)
    test_placeholder_flag_style(flag_style)
    set_target_properties(${target} PROPERTIES TEST_PLACEHOLDER_STATIC_PIE OFF
        TEST_PLACEHOLDER_STATIC_CXX_RUNTIME OFF TEST_PLACEHOLDER_OLDEST_GLIBC "")
    if(flag_style STREQUAL "MSVC")
        set_target_properties(${target} PROPERTIES
            MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>"
            TEST_PLACEHOLDER_STATIC_CXX_RUNTIME ON)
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
        # MinGW's C run-time is msvcrt.dll, which is part of Windows.
        target_link_options(${target} PRIVATE -static)
        set_target_properties(${target} PROPERTIES TEST_PLACEHOLDER_STATIC_CXX_RUNTIME ON)
    elseif(TEST_PLACEHOLDER_FULLY_STATIC)
        # Flags that a static run-time cannot carry, such as the sanitizers', still link, and
        # the program then crashes at start: the check runs what it links.
        test_placeholder_check_link(static_pie HAVE_STATIC_PIE
            "#include <iostream>\nint main() { std::cout.flush(); }\n" RUN LINK_OPTIONS -static-pie)
        if(static_pie)
            set_target_properties(${target} PROPERTIES
                POSITION_INDEPENDENT_CODE ON TEST_PLACEHOLDER_STATIC_PIE ON
                TEST_PLACEHOLDER_STATIC_CXX_RUNTIME ON)
            target_link_options(${target} PRIVATE -static-pie)
            # The property compiles for a PIE; the link is -static-pie's alone. Where an earlier
            # configure of the folder cached check_pie_supported()'s answer (hardening.cmake),
            # CMake would add -pie after it, which undoes it.
            set(CMAKE_CXX_LINK_PIE_SUPPORTED OFF PARENT_SCOPE)
        else()
            message(STATUS "${target}: a static PIE does not link or run with this toolchain "
                           "and these flags; linking dynamically")
        endif()
    else()
        # The C++ run-time (libstdc++, or libc++ with its ABI library) inside; libgcc's helpers
        # are static as always, and its unwinder is the system's libgcc_s, which glibc itself
        # needs: a static unwinder would ask glibc 2.35 for _dl_find_object. Not under a
        # sanitizer, whose own run-time loads the shared C++ run-time: the process would start
        # two, each with its own streams and allocator.
        test_placeholder_sanitized(sanitized ${target})
        if(sanitized)
            message(STATUS "${target}: the flags ask for a sanitizer, whose run-time takes the "
                           "shared C++ run-time; linking it dynamically too")
            return()
        endif()
        test_placeholder_check_link(static_cxx HAVE_STATIC_CXX_RUNTIME
            "#include <iostream>\nint main() { std::cout.flush(); }\n" RUN
            LINK_OPTIONS -static-libstdc++)
        if(static_cxx)
            target_link_options(${target} PRIVATE -static-libstdc++)
            set_target_properties(${target} PROPERTIES TEST_PLACEHOLDER_STATIC_CXX_RUNTIME ON)
            # valgrind frees libstdc++'s emergency pool for exceptions (72,704 bytes) at exit
            # through __gnu_cxx::__freeres, which it finds only among the dynamic symbols; left
            # out, memcheck counts the pool as reachable at exit, and CTest's memcheck as a
            # potential leak. A symbol that the image lacks (with libc++) is not exported.
            test_placeholder_check_link(export_symbol HAVE_EXPORT_DYNAMIC_SYMBOL
                "int main() { return 0; }"
                LINK_OPTIONS LINKER:--export-dynamic-symbol=_ZN9__gnu_cxx9__freeresEv)
            if(export_symbol)
                target_link_options(${target} PRIVATE
                    LINKER:--export-dynamic-symbol=_ZN9__gnu_cxx9__freeresEv)
            endif()
            if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
                set_target_properties(${target} PROPERTIES
                    TEST_PLACEHOLDER_OLDEST_GLIBC "${TEST_PLACEHOLDER_OLDEST_GLIBC}")
            endif()
        else()
            message(STATUS "${target}: the static C++ run-time does not link or run with this "
                           "toolchain and these flags; linking it dynamically")
        endif()
    endif()
endfunction()
