# Projects that take test_placeholder in, each in one of the ways the README shows, built
# with this build's generator and compiler or toolchain. Each consumer's own test is the
# placeholder.

set(consumer_options
    "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
    "-DTEST_PLACEHOLDER_SELF_CONTAINED=${TEST_PLACEHOLDER_SELF_CONTAINED}")
# The generator's own settings, and the toolchain file's, which it lists for the checks that
# CMake compiles.
foreach(setting CMAKE_GENERATOR_PLATFORM CMAKE_GENERATOR_TOOLSET CMAKE_CXX_FLAGS
        CMAKE_EXE_LINKER_FLAGS CMAKE_TOOLCHAIN_FILE ${CMAKE_TRY_COMPILE_PLATFORM_VARIABLES})
    if(${setting})
        list(APPEND consumer_options "-D${setting}=${${setting}}")
    endif()
endforeach()

# add_consumer(NAME DIR [IN_SOURCE] [REFUSED regex] [NEEDS fixture] [REPOSITORY dir]
#              [OPTION...]): one consumer as one test, given these configure options.
function(add_consumer name dir)
    cmake_parse_arguments(PARSE_ARGV 2 consumer IN_SOURCE "REFUSED;NEEDS;REPOSITORY" "")
    set(script_options "-DIN_SOURCE=${consumer_IN_SOURCE}")
    if(DEFINED consumer_REFUSED)
        list(APPEND script_options "-DREFUSED=${consumer_REFUSED}")
    endif()
    if(DEFINED consumer_REPOSITORY)
        list(APPEND script_options "-DGIT=${GIT_EXECUTABLE}" "-DREPOSITORY=${consumer_REPOSITORY}")
    endif()
    string(MAKE_C_IDENTIFIER "${name}" build)
    add_test(NAME "${name}"
        COMMAND "${CMAKE_COMMAND}" "-DCONSUMER=${CMAKE_CURRENT_SOURCE_DIR}/consumers/${dir}"
                "-DBUILD=${CMAKE_CURRENT_BINARY_DIR}/consumers/${build}"
                "-DGENERATOR=${CMAKE_GENERATOR}" "-DCONFIG=$<CONFIG>" ${script_options}
                -P "${CMAKE_CURRENT_SOURCE_DIR}/consumer.cmake"
                -- ${consumer_options} ${consumer_UNPARSED_ARGUMENTS})
    set_tests_properties("${name}" PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED "${consumer_NEEDS}")
    set(all_tests ${all_tests} "${name}" PARENT_SCOPE)
endfunction()

# The installed package, in prefixes of the build tree's own: this build's, and a fresh build
# configured for /usr as a distribution makes it, installed into a staging folder.
set(staging "${CMAKE_CURRENT_BINARY_DIR}/staging")
set(usr_build "${CMAKE_CURRENT_BINARY_DIR}/usr-build")
set(usr_staging "${CMAKE_CURRENT_BINARY_DIR}/usr-staging")
add_test(NAME "the staging folders start empty"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${staging}" "${usr_staging}")
add_test(NAME "test_placeholder installs into a prefix"
    COMMAND "${CMAKE_COMMAND}" --install "${PROJECT_BINARY_DIR}" --prefix "${staging}"
            --config $<CONFIG>)
add_test(NAME "test_placeholder configured for /usr installs into a staging folder"
    COMMAND "${CMAKE_CTEST_COMMAND}" --build-and-test "${PROJECT_SOURCE_DIR}" "${usr_build}"
            --build-generator "${CMAKE_GENERATOR}" --build-config $<CONFIG>
            --build-options ${consumer_options} -DCMAKE_INSTALL_PREFIX=/usr
            --test-command "${CMAKE_COMMAND}" -E env "DESTDIR=${usr_staging}"
                           "${CMAKE_COMMAND}" --install "${usr_build}" --config $<CONFIG>)
set_tests_properties("the staging folders start empty" PROPERTIES FIXTURES_SETUP empty-staging)
set_tests_properties("test_placeholder installs into a prefix" PROPERTIES
    FIXTURES_REQUIRED empty-staging FIXTURES_SETUP staging)
set_tests_properties("test_placeholder configured for /usr installs into a staging folder"
    PROPERTIES FIXTURES_REQUIRED empty-staging FIXTURES_SETUP usr-staging TIMEOUT 600)
list(APPEND all_tests "the staging folders start empty" "test_placeholder installs into a prefix"
    "test_placeholder configured for /usr installs into a staging folder")

# find-package and wrong-version enable no language: a project that only runs tests need not.
add_consumer("a project finds the installed package" find-package NEEDS staging
    "-DCMAKE_PREFIX_PATH=${staging}")
add_consumer("a project finds the package installed under /usr" find-package NEEDS usr-staging
    "-DCMAKE_PREFIX_PATH=${usr_staging}/usr")
add_consumer("a 32-bit project finds the installed package" find-package NEEDS staging
    "-DCMAKE_PREFIX_PATH=${staging}" -DCMAKE_SIZEOF_VOID_P=4)
add_consumer("a project that asks for version 99 is refused" wrong-version NEEDS staging
    REFUSED "compatible with requested version \"99\"" "-DCMAKE_PREFIX_PATH=${staging}")

add_consumer("a project adds the source tree as a subdirectory" add-subdirectory
    "-DTEST_PLACEHOLDER_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
add_consumer("a project built in its source folder adds the source tree" add-subdirectory
    IN_SOURCE "-DTEST_PLACEHOLDER_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
# Where this build can run sanitized code: not through an emulator, nor on Windows.
if(flag_style STREQUAL "GNU" AND NOT (CMAKE_CROSSCOMPILING OR WIN32))
    add_consumer("a project built with sanitizers adds the source tree" add-subdirectory
        "-DTEST_PLACEHOLDER_SOURCE_DIR=${PROJECT_SOURCE_DIR}" -DTEST_PLACEHOLDER_SELF_CONTAINED=ON
        "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS} -fsanitize=address,undefined")
    # A project may give them to one configuration only.
    add_consumer("a project with sanitizers in its configuration's flags adds the source tree"
        add-subdirectory "-DTEST_PLACEHOLDER_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        -DTEST_PLACEHOLDER_SELF_CONTAINED=ON
        "-DCMAKE_CXX_FLAGS_$<UPPER_CASE:$<CONFIG>>=-fsanitize=address,undefined")
else()
    message(STATUS "test_placeholder: the consumer built with sanitizers is left out: "
                   "this build's sanitizers do not run here")
endif()

# FetchContent takes the repository's commit, read when the test runs, not the working tree.
find_package(Git QUIET)
if(NOT GIT_FOUND)
    message(STATUS "test_placeholder: the FetchContent consumer is left out: Git was not found")
elseif(NOT EXISTS "${PROJECT_SOURCE_DIR}/.git")
    message(STATUS "test_placeholder: the FetchContent consumer is left out: "
                   "${PROJECT_SOURCE_DIR} is not a Git checkout")
else()
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${PROJECT_SOURCE_DIR}" rev-parse HEAD
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
    if(status EQUAL 0)
        add_consumer("a project fetches the repository with FetchContent" fetch-content
            REPOSITORY "${PROJECT_SOURCE_DIR}")
    else()
        # Git says why, and how to trust another user's checkout (safe.directory).
        message(WARNING "test_placeholder: the FetchContent consumer is left out: Git cannot "
                        "read ${PROJECT_SOURCE_DIR}:\n${error}")
    endif()
endif()
