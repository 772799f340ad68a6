# Runs the Windows image under Wine, for the toolchain files that cross-build it: included by
# each, after its target is set, between its toolchain_begin() and toolchain_end().
#
# Reads:
#   BUILD_TESTING                  whether the tests are built (unset: they are): only they
#                                  need Wine, and where it is not found, it is missing
#                                  (toolchain_missing())
# Sets:
#   WINE, WINESERVER               Wine's loader and server
#   WINE_PREFIX (cache)            where Wine is found: the prefix the image runs in
#   WINE_ENVIRONMENT               where Wine is found: the environment Wine runs in, with
#                                  that prefix
#   CMAKE_CROSSCOMPILING_EMULATOR  where Wine is found: Wine, in that environment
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
