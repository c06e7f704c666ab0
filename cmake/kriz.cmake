# Cross-compiles for Linux on another processor with Debian's cross
# compiler for `trojice` (the target's GNU triplet), and runs what it
# builds, the tests among it, under qemu-user (`qemu`) with the target's
# libraries. Each target's toolchain file sets both and includes this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${trojice}-gcc)
set(CMAKE_CXX_COMPILER ${trojice}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${trojice})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L /usr/${trojice})
