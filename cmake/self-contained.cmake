# Links the run-time libraries into test_placeholder, so that it starts on any machine it is
# copied to: a Windows image linked the default way needs MinGW's DLLs, or the Visual C++
# run-time's, beside it. On ELF it makes a static PIE, which keeps address randomisation.
# macOS has no static system run-time, and needs none: its libc++ is on every Mac.
if(flag_style STREQUAL "MSVC")
    set_target_properties(test_placeholder PROPERTIES
        MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    # A project whose cmake_minimum_required is below 3.15 (policy CMP0091 OLD when it first
    # enabled C++) has the DLL run-time's /MD in its default flags, and the property above is
    # ignored: this directory's copy of those flags is switched to the static /MT instead.
    foreach(flags IN ITEMS CMAKE_CXX_FLAGS_DEBUG CMAKE_CXX_FLAGS_RELEASE
                           CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_MINSIZEREL)
        if(${flags} MATCHES "[-/]MDd?( |$)")
            string(REGEX REPLACE "([-/])MD(d?)( |$)" "\\1MT\\2\\3" ${flags} "${${flags}}")
            set(switched_runtime ON)
        endif()
    endforeach()
    if(switched_runtime)
        message(STATUS "test_placeholder: policy CMP0091 is OLD here, so the static run-time "
                       "is chosen by replacing /MD with /MT in test_placeholder's flags")
    endif()
elseif(APPLE)
    message(STATUS "test_placeholder: macOS has no static system run-time; linking dynamically")
elseif(WIN32)
    target_link_options(test_placeholder PRIVATE -static)
else()
    # Flags that a static run-time cannot carry, such as the sanitizers', still link, and the
    # program then crashes at start: the check runs what it links wherever the build can run
    # what it makes (through the emulator when there is one).
    set(CMAKE_REQUIRED_FLAGS "${config_compile_flags}")
    set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie ${config_link_flags})
    set(source "#include <iostream>\nint main() { std::cout.flush(); }\n")
    if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
        include(CheckCXXSourceCompiles)
        check_cxx_source_compiles("${source}" TEST_PLACEHOLDER_HAVE_STATIC_PIE_${link_check_key})
    else()
        include(CheckCXXSourceRuns)
        check_cxx_source_runs("${source}" TEST_PLACEHOLDER_HAVE_STATIC_PIE_${link_check_key})
    endif()
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(TEST_PLACEHOLDER_HAVE_STATIC_PIE_${link_check_key})
        set_target_properties(test_placeholder PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_link_options(test_placeholder PRIVATE -static-pie)
    else()
        message(STATUS "test_placeholder: a static PIE does not link or run with this toolchain "
                       "and these flags; linking dynamically")
    endif()
endif()
