# Cross-builds the Windows x86-64 image with MinGW-w64 and runs it under Wine (wine.cmake). A
# missing compiler, or a missing Wine where the tests are built, stops the configure with the
# packages to install (missing-tools.cmake); a WINE or WINESERVER that is no executable's path
# stops it, naming it (toolchain-tools.cmake).
# Debian: apt-get install g++-mingw-w64-x86-64 wine64
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(TOOLCHAIN_BUILD "Cross-building for Windows x86-64")
set(TOOLCHAIN_MISSING)
set(TOOLCHAIN_PACKAGES)
include("${CMAKE_CURRENT_LIST_DIR}/wine.cmake")

# The checks that CMake compiles read this file again, after the configure has looked.
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT in_try_compile)
    find_program(mingw_compiler ${CMAKE_CXX_COMPILER} NO_CACHE)
    if(NOT mingw_compiler)
        list(APPEND TOOLCHAIN_MISSING ${CMAKE_CXX_COMPILER})
        list(APPEND TOOLCHAIN_PACKAGES g++-mingw-w64-x86-64)
    endif()
    if(TOOLCHAIN_MISSING)
        list(APPEND CMAKE_PROJECT_TOP_LEVEL_INCLUDES "${CMAKE_CURRENT_LIST_DIR}/missing-tools.cmake")
    endif()
    set(TOOLCHAIN_TOOLS WINE WINESERVER)
    list(APPEND CMAKE_PROJECT_TOP_LEVEL_INCLUDES
        "${CMAKE_CURRENT_LIST_DIR}/toolchain-tools.cmake")
endif()
