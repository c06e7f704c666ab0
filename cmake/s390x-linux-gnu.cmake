# IBM Z, big-endian.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(trojice s390x-linux-gnu)
set(qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/kriz.cmake)
