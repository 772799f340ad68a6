# Cross-builds the Windows x86-64 image with MinGW-w64 and runs it under Wine (wine.cmake). A
# missing compiler, or a missing Wine where the tests are built, stops the configure with the
# packages to install; a WINE or WINESERVER that is no executable's path stops it, naming it
# (toolchain.cmake).
#
# Sets:
#   CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR  Windows, x86_64
#   CMAKE_CXX_COMPILER, CMAKE_RC_COMPILER      MinGW-w64's g++ and windres
# Debian: apt-get install g++-mingw-w64-x86-64 wine64
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

include("${CMAKE_CURRENT_LIST_DIR}/toolchain.cmake")
toolchain_root(/usr/x86_64-w64-mingw32)

toolchain_begin("Cross-building for Windows x86-64")
toolchain_program(mingw_compiler ${CMAKE_CXX_COMPILER} g++-mingw-w64-x86-64)
include("${CMAKE_CURRENT_LIST_DIR}/wine.cmake")
toolchain_end(TOOLS WINE WINESERVER)
