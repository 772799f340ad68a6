# Projects that take test_placeholder in, each in one of the ways the README shows, built
# with this build's compiler or toolchain. Each consumer's own test is the placeholder.

set(consumer_options
    "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
    "-DTEST_PLACEHOLDER_SELF_CONTAINED=${TEST_PLACEHOLDER_SELF_CONTAINED}")
if(CMAKE_CXX_FLAGS)
    list(APPEND consumer_options "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}")
endif()
if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND consumer_options "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}")
endif()
# The toolchain files' own settings.
foreach(setting WINE_PREFIX LINUX_CROSS_TRIPLE)
    if(DEFINED ${setting})
        list(APPEND consumer_options "-D${setting}=${${setting}}")
    endif()
endforeach()

# add_consumer(NAME DIR [REFUSED regex] [OPTIONS...]): one consumer as one test.
function(add_consumer name dir)
    cmake_parse_arguments(PARSE_ARGV 2 consumer "" REFUSED "")
    set(script_options)
    if(DEFINED consumer_REFUSED)
        set(script_options "-DREFUSED=${consumer_REFUSED}")
    endif()
    add_test(NAME "${name}"
        COMMAND "${CMAKE_COMMAND}" "-DCONSUMER=${CMAKE_CURRENT_SOURCE_DIR}/consumers/${dir}"
                "-DBUILD=${CMAKE_CURRENT_BINARY_DIR}/consumers/${dir}"
                "-DGENERATOR=${CMAKE_GENERATOR}" "-DCONFIG=$<CONFIG>" ${script_options}
                -P "${CMAKE_CURRENT_SOURCE_DIR}/consumer.cmake"
                -- ${consumer_options} ${consumer_UNPARSED_ARGUMENTS})
    set_tests_properties("${name}" PROPERTIES TIMEOUT 600)
    set(all_tests ${all_tests} "${name}" PARENT_SCOPE)
endfunction()

# The installed package, in a prefix of the build tree's own.
set(staging "${CMAKE_CURRENT_BINARY_DIR}/staging")
add_test(NAME "test_placeholder installs into a prefix"
    COMMAND "${CMAKE_COMMAND}" --install "${PROJECT_BINARY_DIR}" --prefix "${staging}"
            --config $<CONFIG>)
set_tests_properties("test_placeholder installs into a prefix" PROPERTIES FIXTURES_SETUP staging)
list(APPEND all_tests "test_placeholder installs into a prefix")

add_consumer("a project finds the installed package" find-package
    "-DCMAKE_PREFIX_PATH=${staging}")
add_consumer("a project that asks for version 99 is refused" wrong-version
    REFUSED "compatible with requested version \"99\""
    "-DCMAKE_PREFIX_PATH=${staging}")
set_tests_properties("a project finds the installed package"
    "a project that asks for version 99 is refused" PROPERTIES FIXTURES_REQUIRED staging)

add_consumer("a project adds the source tree as a subdirectory" add-subdirectory
    "-DTEST_PLACEHOLDER_SOURCE_DIR=${PROJECT_SOURCE_DIR}")

# FetchContent takes the last commit of the repository, not the working tree.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse HEAD
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE head
        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(status EQUAL 0)
        add_consumer("a project fetches the repository with FetchContent" fetch-content
            "-DTEST_PLACEHOLDER_REPOSITORY=${PROJECT_SOURCE_DIR}" "-DTEST_PLACEHOLDER_GIT_TAG=${head}")
    endif()
endif()
