# Builds with Clang and LLVM's C++ library, libc++, in place of GCC and libstdc++: sets
# CMAKE_CXX_COMPILER to clang++ and starts CMAKE_CXX_FLAGS with -stdlib=libc++. Where clang++,
# libc++ or libc++abi is missing, the configure stops before CMake's compiler checks, with the
# packages to install (missing-tools.cmake).
# Debian: apt-get install clang libc++-dev libc++abi-dev
set(CMAKE_CXX_COMPILER clang++)
# On Linux Clang takes libstdc++ unless told otherwise, when compiling and when linking.
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)

# The checks that CMake compiles read this file again, after the configure has looked.
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT in_try_compile)
    set(TOOLCHAIN_BUILD "Building with Clang and libc++")
    set(TOOLCHAIN_MISSING)
    set(TOOLCHAIN_PACKAGES)
    find_program(clang_compiler ${CMAKE_CXX_COMPILER} NO_CACHE)
    if(NOT clang_compiler)
        # Without clang++ there is no asking for its C++ library: the build needs all three.
        set(TOOLCHAIN_MISSING ${CMAKE_CXX_COMPILER})
        set(TOOLCHAIN_PACKAGES clang libc++-dev libc++abi-dev)
    else()
        # Clang prints the bare name of a library file it cannot find; in the C locale, as
        # every tool whose output is read.
        foreach(library IN ITEMS libc++ libc++abi)
            execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${clang_compiler}"
                                    -stdlib=libc++ -print-file-name=${library}.so
                OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT IS_ABSOLUTE "${file}")
                list(APPEND TOOLCHAIN_MISSING ${library})
                list(APPEND TOOLCHAIN_PACKAGES ${library}-dev)
            endif()
        endforeach()
        execute_process(COMMAND "${clang_compiler}" -stdlib=libc++ -x c++ -E -include cstddef
                                -o /dev/null /dev/null
            RESULT_VARIABLE headers ERROR_QUIET)
        if(NOT headers EQUAL 0)
            list(APPEND TOOLCHAIN_MISSING "libc++'s headers")
            list(APPEND TOOLCHAIN_PACKAGES libc++-dev)
        endif()
    endif()
    if(TOOLCHAIN_MISSING)
        list(APPEND CMAKE_PROJECT_TOP_LEVEL_INCLUDES "${CMAKE_CURRENT_LIST_DIR}/missing-tools.cmake")
    endif()
endif()
