# Keeps a target small and cheap to start. Most of a static image is run-time library code
# that the program never calls: each function in a section of its own, unreferenced sections
# dropped, and identical ones folded where the linker can.
#
# Reads:
#   TEST_PLACEHOLDER_STATIC_PIE (target property)  set by test_placeholder_self_contained, so
#                                                  call that first
#   the compiler's style (flag-style.cmake)        GNU's options, cl's, or neither
# Sets:
#   COMPILE_OPTIONS,
#   LINK_OPTIONS (target property)                 the flags that ask for it
# Functions:
#   test_placeholder_lean(TARGET)  keeps TARGET small
#
# Packed relative relocations (RELR) shrink the table that a static PIE applies to itself at
# every start.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/flag-style.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/link-check.cmake")

function(test_placeholder_lean target)
    test_placeholder_flag_style(flag_style)
    if(flag_style STREQUAL "MSVC")
        # An incremental link keeps what it could drop, and would warn that it ignores /OPT.
        target_compile_options(${target} PRIVATE /Gy)
        target_link_options(${target} PRIVATE /OPT:REF,ICF /INCREMENTAL:NO)
    elseif(flag_style STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
        target_link_options(${target} PRIVATE
            "$<IF:$<PLATFORM_ID:Darwin>,LINKER:-dead_strip,LINKER:--gc-sections>")
    endif()

    # Only where the image carries its own C library: an image that glibc's loader relocates
    # asks it for GLIBC_ABI_DT_RELR, which glibc 2.36 brought, and dpkg-shlibdeps does not see
    # that need, so its package would claim to run on a glibc that cannot start it.
    get_target_property(static_pie ${target} TEST_PLACEHOLDER_STATIC_PIE)
    if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND static_pie)
        # A linker that does not apply the option may only warn, which a plain link check
        # would take for support: GNU ld that knows it but not for its target (aarch64 and
        # riscv64, say) says it is ignored, lld that it is an unknown value.
        test_placeholder_check_link(relr HAVE_RELR "int main() { return 0; }"
            FAIL_REGEX "pack-relative-relocs ignored|unknown -z value"
            LINK_OPTIONS LINKER:-z,pack-relative-relocs)
        if(relr)
            target_link_options(${target} PRIVATE LINKER:-z,pack-relative-relocs)
        endif()
    endif()
endfunction()
