# Protections a distribution's own binaries carry, which the tests check on the built file: a
# PIE, full RELRO and a non-executable stack on ELF, and high-entropy ASLR, DEP and (in cl's
# style) the CET mark on PE.
#
# Reads:
#   TEST_PLACEHOLDER_STATIC_PIE (target property)  set by test_placeholder_self_contained, so
#                                                  call that first: a static PIE is a PIE
#                                                  already
#   the compiler's style (flag-style.cmake)        GNU's options, cl's, or neither
# Sets:
#   LINK_OPTIONS (target property)                 the flags that ask for them
#   POSITION_INDEPENDENT_CODE (target property)    on, on ELF, unless it is a static PIE
# Functions:
#   test_placeholder_hardened(TARGET)  asks for the protections on TARGET
#
# ELF: a PIE, full RELRO (relocated data read-only and every symbol bound before main) and a
# stack that is not executable. No CET: -fcf-protection would mark main.o, but Debian 12's
# glibc start files (Scrt1.o, crti.o) and static run-time libraries carry no IBT or
# shadow-stack property, so the linked file has none, as a plain C program's, and
# forcing the note on with -z ibt -z shstk would claim a protection that the code lacks.
#
# PE: address randomisation with high entropy and DEP; with cl's linker or lld-link also the
# CET shadow-stack mark, which the Visual C++ run-time supports. GNU ld has no option that
# marks an image CET-compatible.
#
# Debian's GCC and binutils give RELRO, the stack and the three PE flags by default, as cl's
# linker does the PE flags; they are asked for here so that a toolchain that does not still
# gives them. A Mach-O executable is a PIE with a non-executable stack by default.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/flag-style.cmake")

function(test_placeholder_hardened target)
    test_placeholder_flag_style(flag_style)
    if(flag_style STREQUAL "MSVC")
        target_link_options(${target} PRIVATE /DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT)
        # The CET mark is for x86 and x64 only: the linker refuses it for ARM64.
        if(NOT CMAKE_CXX_COMPILER_ARCHITECTURE_ID MATCHES "ARM")
            target_link_options(${target} PRIVATE /CETCOMPAT)
        endif()
    elseif(WIN32)
        target_link_options(${target} PRIVATE
            LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
    elseif(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
        get_target_property(static_pie ${target} TEST_PLACEHOLDER_STATIC_PIE)
        if(NOT static_pie)
            include(CheckPIESupported)
            check_pie_supported()
            set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        endif()
        target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)
    endif()
endfunction()
