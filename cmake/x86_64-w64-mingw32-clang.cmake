# Cross-builds the Windows x86-64 image with Clang in MinGW mode and lld, against MinGW-w64's C
# run-time and GCC's libstdc++, and runs it under Wine (wine.cmake). A missing compiler, linker,
# resource compiler or C++ library, or a missing Wine where the tests are built, stops the
# configure with the packages to install; a WINE or WINESERVER that is no executable's path
# stops it, naming it (toolchain.cmake).
#
# Sets:
#   CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR  Windows, x86_64
#   CMAKE_CXX_COMPILER, CMAKE_CXX_COMPILER_TARGET
#                                              clang++-19, for x86_64-w64-mingw32
#   CMAKE_RC_COMPILER                          llvm-windres-19
#   CMAKE_EXE_LINKER_FLAGS_INIT                -fuse-ld=lld
# Debian: apt-get install clang-19 lld-19 llvm-19 g++-mingw-w64-x86-64 wine64
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
# llvm-windres writes a COFF object, as GNU windres does. llvm-rc writes a .res, which lld
# takes on its command line but not from the archive of objects that CMake's MinGW rule links
# with Makefiles.
set(CMAKE_RC_COMPILER llvm-windres-19)
# Clang in MinGW mode links with GNU ld unless told otherwise.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)

include("${CMAKE_CURRENT_LIST_DIR}/toolchain.cmake")
toolchain_root(/usr/x86_64-w64-mingw32)

toolchain_begin("Cross-building for Windows x86-64 with Clang and lld")
# Without clang++ there is no asking for its linker or C++ library.
toolchain_program(clang_compiler ${CMAKE_CXX_COMPILER} clang-19 lld-19 g++-mingw-w64-x86-64)
if(clang_compiler)
    # Clang prints the bare name of a program or file it cannot find; in the C locale, as every
    # tool whose output is read.
    set(c_locale "${CMAKE_COMMAND}" -E env LC_ALL=C)
    execute_process(COMMAND ${c_locale} "${clang_compiler}" --target=${CMAKE_CXX_COMPILER_TARGET}
                            -print-prog-name=ld.lld
        OUTPUT_VARIABLE linker OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${linker}")
        toolchain_missing(lld lld-19)
    endif()
    execute_process(COMMAND ${c_locale} "${clang_compiler}" --target=${CMAKE_CXX_COMPILER_TARGET}
                            -print-file-name=libstdc++.a
        OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${library}")
        toolchain_missing("MinGW-w64's libstdc++" g++-mingw-w64-x86-64)
    endif()
endif()
toolchain_program(rc_compiler ${CMAKE_RC_COMPILER} llvm-19)
include("${CMAKE_CURRENT_LIST_DIR}/wine.cmake")
toolchain_end(TOOLS WINE WINESERVER)
