# Whether a toolchain-dependent flag links, tried with the build's own flags, and its answer
# cached under a key of the toolchain and those flags: a folder reconfigured with another
# compiler, linker or flags checks again, as a new folder would.
#
# Reads:
#   CMAKE_CXX_FLAGS, CMAKE_EXE_LINKER_FLAGS,
#   and each configuration's                     the flags of each configuration the build
#                                                makes, which a project may use for its
#                                                sanitizers or its linker
#   CMAKE_CXX_COMPILER, ..._VERSION, ..._TARGET,
#   CMAKE_SYSROOT, CMAKE_CROSSCOMPILING_EMULATOR  the compiler and the emulator, for the key
# Sets:
#   TEST_PLACEHOLDER_<NAME>_<KEY> (cache)        a check's answer
# Functions:
#   test_placeholder_check_link(VARIABLE NAME SOURCE [RUN] [FAIL_REGEX REGEX...]
#                               LINK_OPTIONS OPTION...)
#       sets VARIABLE to whether SOURCE compiles and links with OPTION..., and with RUN also
#       runs (through the emulator when cross-compiling; only links where nothing can run it).
#       The check sees the flags of each configuration the build makes too, and caches its
#       answer as TEST_PLACEHOLDER_<NAME>_<KEY>, where the key is a hash of the compiler (its
#       path, version, target and sysroot), the emulator and all those flags
#   test_placeholder_check_key(VARIABLE)
#       sets VARIABLE to that key, under which another check of the toolchain caches its
#       answer too
#   test_placeholder_config_variables(VARIABLE NAME...)
#       sets VARIABLE to NAME_<CONFIG> for each configuration the build makes and each NAME,
#       as CMAKE_CXX_FLAGS_RELEASE: the flags that a check, or a build that a test makes,
#       must see too
#   test_placeholder_sanitized(VARIABLE TARGET)
#       sets VARIABLE to whether the flags that TARGET is built with ask for a sanitizer:
#       CMAKE_CXX_FLAGS, CMAKE_EXE_LINKER_FLAGS and each configuration's, and the target's own
#       COMPILE_OPTIONS and LINK_OPTIONS, which it takes from its directory and those above it
#       (a parent's add_compile_options, say)
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)

function(test_placeholder_config_variables variable)
    set(names)
    foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES CMAKE_BUILD_TYPE)
        string(TOUPPER "${config}" config)
        foreach(name IN LISTS ARGN)
            list(APPEND names ${name}_${config})
        endforeach()
    endforeach()
    set(${variable} ${names} PARENT_SCOPE)
endfunction()

function(test_placeholder_sanitized variable target)
    test_placeholder_config_variables(per_config CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
    set(flags "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
    foreach(name IN LISTS per_config)
        string(APPEND flags " ${${name}}")
    endforeach()
    foreach(property IN ITEMS COMPILE_OPTIONS LINK_OPTIONS)
        get_target_property(options ${target} ${property})
        if(options)
            string(APPEND flags " ${options}")
        endif()
    endforeach()
    if(flags MATCHES "-fsanitize=")
        set(${variable} ON PARENT_SCOPE)
    else()
        set(${variable} OFF PARENT_SCOPE)
    endif()
endfunction()

function(test_placeholder_check_key variable)
    test_placeholder_config_variables(link CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
    set(link_flags "")
    foreach(name IN LISTS link)
        string(APPEND link_flags " ${${name}}")
    endforeach()
    set(inputs "${CMAKE_CXX_COMPILER}" "${CMAKE_CXX_COMPILER_VERSION}"
        "${CMAKE_CXX_COMPILER_TARGET}" "${CMAKE_SYSROOT}" "${CMAKE_CROSSCOMPILING_EMULATOR}"
        "${CMAKE_CXX_FLAGS}"
        "${CMAKE_EXE_LINKER_FLAGS}" "${link_flags}")
    string(SHA1 key "${inputs}")
    string(SUBSTRING "${key}" 0 12 key)
    set(${variable} "${key}" PARENT_SCOPE)
endfunction()

function(test_placeholder_check_link variable name source)
    cmake_parse_arguments(PARSE_ARGV 3 check RUN "" "FAIL_REGEX;LINK_OPTIONS")
    set(compile_flags "")
    set(link_flags "")
    test_placeholder_config_variables(compile CMAKE_CXX_FLAGS)
    foreach(name IN LISTS compile)
        string(APPEND compile_flags " ${${name}}")
    endforeach()
    test_placeholder_config_variables(link CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
    foreach(name IN LISTS link)
        string(APPEND link_flags " ${${name}}")
    endforeach()
    test_placeholder_check_key(key)
    separate_arguments(link_flags NATIVE_COMMAND "${link_flags}")

    set(CMAKE_REQUIRED_FLAGS "${compile_flags}")
    set(CMAKE_REQUIRED_LINK_OPTIONS ${check_LINK_OPTIONS} ${link_flags})
    set(result TEST_PLACEHOLDER_${name}_${key})
    # FAIL_REGEX matches the linker's words, which a translated locale changes (GNU ld's
    # "-z pack-relative-relocs ignored" is "se hace caso omiso de ..." in Spanish): the check
    # runs in the C locale, as CMake's own flag checks do.
    set(locale "$ENV{LC_ALL}")
    set(ENV{LC_ALL} C)
    if(check_RUN AND NOT (CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR))
        check_cxx_source_runs("${source}" ${result})
    else()
        check_cxx_source_compiles("${source}" ${result} FAIL_REGEX ${check_FAIL_REGEX})
    endif()
    set(ENV{LC_ALL} "${locale}")
    set(${variable} ${${result}} PARENT_SCOPE)
endfunction()
