# 32-bit x86.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(trojice i686-linux-gnu)
set(qemu qemu-i386)
# qemu-i386 hangs in fork() of a program linked to the shared C library,
# and the black-box tests fork: everything is linked statically here.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
include(${CMAKE_CURRENT_LIST_DIR}/kriz.cmake)
