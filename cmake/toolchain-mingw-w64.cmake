# Cross build for 64-bit Windows with MinGW-w64 (the -posix thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${_mingw}-gcc-posix ${_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${_mingw}-g++-posix ${_mingw}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${_mingw}-windres REQUIRED)

# Libraries, headers and packages come from the MinGW root, and from the
# prefixes an application names with -DCMAKE_PREFIX_PATH (an installed
# MinGW build of Ampliform, say): a prefix that is itself a root is searched
# as it is, not under the MinGW root.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw} ${CMAKE_PREFIX_PATH})
# Installed beside the CMake package (<prefix>/lib/cmake/Ampliform/), the
# file also searches the prefix it lies in.
if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/AmpliformConfig.cmake")
  cmake_path(SET _ampliform_prefix NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../../..")
  list(APPEND CMAKE_FIND_ROOT_PATH "${_ampliform_prefix}")
  list(APPEND CMAKE_PREFIX_PATH "${_ampliform_prefix}")
  unset(_ampliform_prefix)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static C++ runtime and winpthread, so the executables run on a bare Windows
# (and under Wine from the build tree) without copying any DLL.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive,-Bdynamic")
