# Cross-compiles the game for Windows with Debian's MinGW-w64 for `trojice`
# (x86_64-w64-mingw32 or i686-w64-mingw32): its compiler of POSIX threads,
# whose C++ runtime has std::mutex for GoogleTest. Each Windows toolchain
# file sets the processor and `trojice` and includes this.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${trojice}-gcc-posix)
set(CMAKE_CXX_COMPILER ${trojice}-g++-posix)
set(CMAKE_RC_COMPILER ${trojice}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${trojice})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# One .exe that runs on a bare Windows: no DLLs of the compiler's beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
