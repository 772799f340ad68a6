# Builds with Clang and LLVM's C++ library, libc++, in place of GCC and libstdc++. Where
# clang++, libc++ or libc++abi is missing, the configure stops before CMake's compiler checks,
# with the packages to install (toolchain.cmake).
#
# Sets:
#   CMAKE_CXX_COMPILER    clang++
#   CMAKE_CXX_FLAGS_INIT  -stdlib=libc++, with which CMAKE_CXX_FLAGS starts
# Debian: apt-get install clang libc++-dev libc++abi-dev
set(CMAKE_CXX_COMPILER clang++)
# On Linux Clang takes libstdc++ unless told otherwise, when compiling and when linking.
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)

include("${CMAKE_CURRENT_LIST_DIR}/toolchain.cmake")
toolchain_begin("Building with Clang and libc++")
# Without clang++ there is no asking for its C++ library: the build needs all three.
toolchain_program(clang_compiler ${CMAKE_CXX_COMPILER} clang libc++-dev libc++abi-dev)
if(clang_compiler)
    # Clang prints the bare name of a library file it cannot find; in the C locale, as every
    # tool whose output is read.
    foreach(library IN ITEMS libc++ libc++abi)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${clang_compiler}"
                                -stdlib=libc++ -print-file-name=${library}.so
            OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${file}")
            toolchain_missing(${library} ${library}-dev)
        endif()
    endforeach()
    execute_process(COMMAND "${clang_compiler}" -stdlib=libc++ -x c++ -E -include cstddef
                            -o /dev/null /dev/null
        RESULT_VARIABLE headers ERROR_QUIET)
    if(NOT headers EQUAL 0)
        toolchain_missing("libc++'s headers" libc++-dev)
    endif()
endif()
toolchain_end()
