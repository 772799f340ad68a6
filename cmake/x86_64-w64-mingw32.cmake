# Cross-builds the Windows x86-64 image with MinGW-w64 and runs it under Wine. WINE and
# WINESERVER are Wine's loader and server, WINE_PREFIX the prefix the image runs in. A missing
# compiler, or a missing Wine where the tests are built, stops the configure with the packages
# to install (missing-tools.cmake); a WINE or WINESERVER that is no executable's path stops it,
# naming it (toolchain-tools.cmake).
# Debian: apt-get install g++-mingw-w64-x86-64 wine64
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Debian's wine64 package keeps its loader and server beside its libraries, off PATH.
find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
mark_as_advanced(WINE WINESERVER)
if(WINE)
    # A prefix of the build tree's own, so running the image never touches the user's Wine.
    # Builds made by the tests share their parent's, which its session already runs.
    set(WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix" CACHE PATH "The Wine prefix the image runs in")
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WINE_PREFIX)
    set(WINE_ENVIRONMENT "WINEPREFIX=${WINE_PREFIX}" WINEDEBUG=-all)
    set(CMAKE_CROSSCOMPILING_EMULATOR env ${WINE_ENVIRONMENT} "${WINE}")
endif()

# Only the tests need Wine: without it the link checks link and do not run. The checks that
# CMake compiles read this file again, after the configure has looked.
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT in_try_compile)
    set(TOOLCHAIN_BUILD "Cross-building for Windows x86-64")
    set(TOOLCHAIN_MISSING)
    set(TOOLCHAIN_PACKAGES)
    find_program(mingw_compiler ${CMAKE_CXX_COMPILER} NO_CACHE)
    if(NOT mingw_compiler)
        list(APPEND TOOLCHAIN_MISSING ${CMAKE_CXX_COMPILER})
        list(APPEND TOOLCHAIN_PACKAGES g++-mingw-w64-x86-64)
    endif()
    if(NOT WINE AND (BUILD_TESTING OR NOT DEFINED BUILD_TESTING))
        list(APPEND TOOLCHAIN_MISSING "wine64 (which runs the tests)")
        list(APPEND TOOLCHAIN_PACKAGES wine64)
    endif()
    if(TOOLCHAIN_MISSING)
        list(APPEND CMAKE_PROJECT_TOP_LEVEL_INCLUDES "${CMAKE_CURRENT_LIST_DIR}/missing-tools.cmake")
    endif()
    set(TOOLCHAIN_TOOLS WINE WINESERVER)
    list(APPEND CMAKE_PROJECT_TOP_LEVEL_INCLUDES
        "${CMAKE_CURRENT_LIST_DIR}/toolchain-tools.cmake")
endif()
