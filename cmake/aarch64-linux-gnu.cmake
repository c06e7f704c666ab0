# 64-bit ARM.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(trojice aarch64-linux-gnu)
set(qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/kriz.cmake)
