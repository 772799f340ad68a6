# test_placeholder_flag_style(<variable>)
#
# Sets <variable> to how the C++ compiler takes its options: MSVC for cl and clang-cl, GNU for
# GCC and Clang (MinGW's too), or "" for a compiler that is neither. The link policy chooses
# its flags by this, not by the compiler's name: clang-cl is Clang with cl's options. CMake
# 3.25 names the variant only for a compiler that has two (Clang), so MSVC is asked by its ID;
# from 3.26 on, the variant alone answers.
function(test_placeholder_flag_style variable)
    if(CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC" OR CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
        set(${variable} MSVC PARENT_SCOPE)
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        set(${variable} GNU PARENT_SCOPE)
    else()
        set(${variable} "" PARENT_SCOPE)
    endif()
endfunction()
