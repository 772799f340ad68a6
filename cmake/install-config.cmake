include("${CMAKE_CURRENT_LIST_DIR}/test_placeholder-targets.cmake")
