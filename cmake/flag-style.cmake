# How the C++ compiler takes its options, which the link policy chooses its flags by, not by
# the compiler's name: clang-cl is Clang with cl's options.
#
# Reads:
#   CMAKE_CXX_COMPILER_FRONTEND_VARIANT,
#   CMAKE_CXX_COMPILER_ID                  the compiler: CMake 3.25 names the variant only for a
#                                          compiler that has two (Clang), so MSVC is asked by
#                                          its ID; from 3.26 on, the variant alone answers
# Functions:
#   test_placeholder_flag_style(VARIABLE)  sets VARIABLE to MSVC for cl and clang-cl, GNU for
#                                          GCC and Clang (MinGW's too), or "" for a compiler
#                                          that is neither
function(test_placeholder_flag_style variable)
    if(CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC" OR CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
        set(${variable} MSVC PARENT_SCOPE)
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        set(${variable} GNU PARENT_SCOPE)
    else()
        set(${variable} "" PARENT_SCOPE)
    endif()
endfunction()
