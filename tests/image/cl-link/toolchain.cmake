# Windows x86-64 in cl's style on a machine without Visual Studio: clang-cl, lld-link and
# llvm-rc, given as CMAKE_CXX_COMPILER, CMAKE_LINKER and CMAKE_RC_COMPILER. Without the
# Windows SDK nothing links against a run-time library, so CMake's checks only compile.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
