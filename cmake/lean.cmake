# Keeps test_placeholder small and cheap to start. Most of a static image is run-time library
# code that the program never calls: each function in a section of its own, unreferenced
# sections dropped, and identical ones folded where the linker can. Packed relative
# relocations (RELR) shrink the table that a PIE applies to itself at every start.
if(flag_style STREQUAL "MSVC")
    # An incremental link keeps what it could drop, and would warn that it ignores /OPT.
    target_compile_options(test_placeholder PRIVATE /Gy)
    target_link_options(test_placeholder PRIVATE /OPT:REF,ICF /INCREMENTAL:NO)
elseif(flag_style STREQUAL "GNU")
    target_compile_options(test_placeholder PRIVATE -ffunction-sections -fdata-sections)
    target_link_options(test_placeholder PRIVATE
        "$<IF:$<PLATFORM_ID:Darwin>,LINKER:-dead_strip,LINKER:--gc-sections>")
endif()

if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    # A linker that does not apply the option may only warn, which check_linker_flag would take
    # for support: GNU ld that knows it but not for its target (aarch64 and riscv64, say) says
    # it is ignored, lld that it is an unknown value.
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS "${config_compile_flags}")
    set(CMAKE_REQUIRED_LINK_OPTIONS LINKER:-z,pack-relative-relocs ${config_link_flags})
    check_cxx_source_compiles("int main() { return 0; }" TEST_PLACEHOLDER_HAVE_RELR_${link_check_key}
        FAIL_REGEX "pack-relative-relocs ignored|unknown -z value")
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(TEST_PLACEHOLDER_HAVE_RELR_${link_check_key})
        target_link_options(test_placeholder PRIVATE LINKER:-z,pack-relative-relocs)
    endif()
endif()
