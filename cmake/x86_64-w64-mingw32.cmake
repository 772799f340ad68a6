# Cross-builds the Windows x86-64 image with MinGW-w64 and runs it under Wine.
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
