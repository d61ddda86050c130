# Cross-building velcora-cli.exe for 64-bit Windows on Debian, with the MinGW-w64
# compilers of the posix thread model (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-win --toolchain cmake/mingw-w64.cmake
#   cmake --build build-win --target velcora-cli
# Only the command line: the window needs a Qt built for MinGW, which Debian
# does not ship.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the MinGW tree only, never from the
# build machine's /usr/include; programs run at build time are the machine's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The JSON library is headers only, so the machine's copy serves, seen
# through a folder that holds nothing else (mingw-w64/nlohmann_json).
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-w64/nlohmann_json)

# The C++ runtime is linked in, so the .exe runs without MinGW's DLLs beside it;
# the debugging information stays in the objects, out of the .exe.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")

set(VELCORA_GUI OFF CACHE BOOL "" FORCE)
set(VELCORA_TESTS OFF CACHE BOOL "" FORCE)
set(VELCORA_BENCH OFF CACHE BOOL "" FORCE)
