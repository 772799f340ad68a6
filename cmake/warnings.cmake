# The warnings the program and its test tools are built with.
#
# Reads:
#   the compiler's style (flag-style.cmake)  GNU's options, cl's, or neither
# Sets:
#   COMPILE_OPTIONS (target property)        the warnings
# Functions:
#   test_placeholder_warnings(TARGET)        builds TARGET with them
#
# In cl's style -Wall is /Wall, every warning there is (clang-cl's -Weverything), which even
# flags C++17 itself as incompatible with C++98: /W4 is that style's -Wall -Wextra.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/flag-style.cmake")

function(test_placeholder_warnings target)
    test_placeholder_flag_style(flag_style)
    if(flag_style STREQUAL "MSVC")
        target_compile_options(${target} PRIVATE /W4)
    elseif(flag_style STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    endif()
endfunction()
