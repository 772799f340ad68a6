# The check that a toolchain file of this folder ends with (toolchain.cmake), run once from
# CMAKE_PROJECT_TOP_LEVEL_INCLUDES, after the toolchain file and before CMake looks for the
# compiler.
#
# Reads:
#   TOOLCHAIN_BUILD     what needs the tools, as "Cross-building for aarch64-linux-gnu"
#   TOOLCHAIN_MISSING   each tool that was not found: the configure stops, naming them
#   TOOLCHAIN_PACKAGES  the Debian packages that give them
#   TOOLCHAIN_TOOLS     the variables that hold the toolchain file's tools, as WINE: each must be
#                       an executable's path or not found (tool-path.cmake)
if(TOOLCHAIN_MISSING)
    list(JOIN TOOLCHAIN_MISSING ", " missing)
    list(REMOVE_DUPLICATES TOOLCHAIN_PACKAGES)
    list(JOIN TOOLCHAIN_PACKAGES " " packages)
    message(FATAL_ERROR "${TOOLCHAIN_BUILD} needs what was not found: ${missing}.\n"
                        "On Debian or Ubuntu: sudo apt-get install ${packages}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/tool-path.cmake")
test_placeholder_tool_path(${TOOLCHAIN_TOOLS})
