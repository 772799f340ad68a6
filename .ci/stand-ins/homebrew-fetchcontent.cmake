# Stands in for Homebrew's cmake/trap_fetchcontent_provider.cmake, which std_cmake_args names in
# CMAKE_PROJECT_TOP_LEVEL_INCLUDES (Homebrew/brew commit 01c7cb22): a formula's build downloads
# nothing, so every dependency that FetchContent_MakeAvailable asks for is refused, by a
# dependency provider.
#
# Reads nothing; sets the dependency provider.
macro(homebrew_refuse_fetchcontent method name)
    message(FATAL_ERROR "Homebrew builds fetch nothing: FetchContent may not populate ${name}")
endmacro()
cmake_language(SET_DEPENDENCY_PROVIDER homebrew_refuse_fetchcontent
    SUPPORTED_METHODS FETCHCONTENT_MAKEAVAILABLE_SERIAL)
