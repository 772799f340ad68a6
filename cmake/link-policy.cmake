# How test_placeholder is linked on each toolchain: self-contained, lean, hardened and
# reproducible, each a module of its own beside this one that says why. Any executable target
# takes it, so a probe can check a toolchain's link without the program's sources.
#
# Reads:
#   TEST_PLACEHOLDER_SELF_CONTAINED  self-contained, when on
#   TEST_PLACEHOLDER_FULLY_STATIC    fully static on Linux, when on too (self-contained.cmake)
# Sets:
#   what each module sets, on the target and as its properties
# Functions:
#   test_placeholder_link_policy(TARGET)  applies the policy to TARGET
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
