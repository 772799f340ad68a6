# test_placeholder_link_policy(<target>)
#
# How test_placeholder is linked on each toolchain, applied to <target>: self-contained (when
# the option TEST_PLACEHOLDER_SELF_CONTAINED is on, fully static on Linux when
# TEST_PLACEHOLDER_FULLY_STATIC is on too), lean, hardened and reproducible, each a
# module of its own beside this one that says why. Any executable target takes it, so a probe
# can check a toolchain's link without the program's sources. Reads the two options; sets what
# each module sets, on <target> and as its properties.
#
# A macro, so that what self-contained.cmake sets in the caller's scope (the static run-time's
# switch in a project with policy CMP0091 OLD, a static PIE's CMAKE_CXX_LINK_PIE_SUPPORTED)
# reaches the caller's directory.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/self-contained.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/lean.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/hardening.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake")

macro(test_placeholder_link_policy target)
    if(TEST_PLACEHOLDER_SELF_CONTAINED)
        test_placeholder_self_contained(${target})
    endif()
    # After self-contained, whose static PIE they read.
    test_placeholder_lean(${target})
    test_placeholder_hardened(${target})
    test_placeholder_reproducible(${target})
endmacro()
