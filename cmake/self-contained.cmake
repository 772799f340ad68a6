# Links the run-time libraries into test_placeholder, so that it starts on any machine it is
# copied to: a Windows image linked the default way needs MinGW's DLLs beside it. On ELF it
# makes a static PIE, which keeps address randomisation.
if(MSVC)
    set_target_properties(test_placeholder PROPERTIES
        MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
elseif(WIN32)
    target_link_options(test_placeholder PRIVATE -static)
else()
    include(CheckLinkerFlag)
    check_linker_flag(CXX -static-pie TEST_PLACEHOLDER_HAVE_STATIC_PIE)
    if(TEST_PLACEHOLDER_HAVE_STATIC_PIE)
        set_target_properties(test_placeholder PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_link_options(test_placeholder PRIVATE -static-pie)
    else()
        message(STATUS "test_placeholder: the linker cannot make a static PIE; "
                       "building an ordinary dynamic executable")
    endif()
endif()
