# 32-bit x86.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(trojice i686-linux-gnu)
set(qemu qemu-i386)
# qemu-i386 hangs in fork() of a program linked to the shared C library,
# and the tests fork (the black-box tests to run the game, a death test of
# the console's): they are linked statically here (the game is not, it
# never forks).
set(staticke_testy ON)
include(${CMAKE_CURRENT_LIST_DIR}/kriz.cmake)
