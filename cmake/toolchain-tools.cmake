# Checks the tools that a toolchain file of this folder found, or was given: each variable that
# TOOLCHAIN_TOOLS names must be an executable's path or not found (tool-path.cmake). The
# toolchain file adds this file to CMAKE_PROJECT_TOP_LEVEL_INCLUDES, so that it runs once, after
# the toolchain file and before CMake looks for the compiler, as missing-tools.cmake does.
#
# Input Variables:
#   TOOLCHAIN_TOOLS  the variables that hold the toolchain file's tools, as WINE
include("${CMAKE_CURRENT_LIST_DIR}/tool-path.cmake")
test_placeholder_tool_path(${TOOLCHAIN_TOOLS})
