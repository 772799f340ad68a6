# Stops the configure with one message that names the tools a toolchain file of this folder did
# not find, and the Debian packages that give them. The toolchain file adds this file to
# CMAKE_PROJECT_TOP_LEVEL_INCLUDES, so that it runs once, after the toolchain file and before
# CMake looks for the compiler: a FATAL_ERROR in the toolchain file itself is followed by
# CMake's own error that it found no build program, which it then did not look for.
#
# Input Variables:
#   TOOLCHAIN_BUILD     what needs the tools, as "Cross-building for aarch64-linux-gnu"
#   TOOLCHAIN_MISSING   each tool that was not found
#   TOOLCHAIN_PACKAGES  the Debian packages to install
list(JOIN TOOLCHAIN_MISSING ", " missing)
list(REMOVE_DUPLICATES TOOLCHAIN_PACKAGES)
list(JOIN TOOLCHAIN_PACKAGES " " packages)
message(FATAL_ERROR "${TOOLCHAIN_BUILD} needs what was not found: ${missing}.\n"
                    "On Debian or Ubuntu: sudo apt-get install ${packages}")
