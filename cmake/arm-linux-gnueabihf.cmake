# 32-bit ARM (hard float, as on Raspberry Pi OS).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(trojice arm-linux-gnueabihf)
set(qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/kriz.cmake)
