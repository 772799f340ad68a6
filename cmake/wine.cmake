# Runs the Windows image under Wine, for the toolchain files that cross-build it: included by
# each, after its target is set. Finds WINE and WINESERVER, Wine's loader and server, and where
# Wine is found sets WINE_PREFIX, the prefix the image runs in, and CMAKE_CROSSCOMPILING_EMULATOR.
# Where it is not, and the tests are built, Wine is missing (toolchain_missing(), between the
# toolchain file's toolchain_begin() and toolchain_end()).
# Debian: apt-get install wine64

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
elseif(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
    # Only the tests need Wine: without it the link checks link and do not run.
    toolchain_missing("wine64 (which runs the tests)" wine64)
endif()
