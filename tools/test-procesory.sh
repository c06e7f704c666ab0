#!/bin/sh
# Cross-builds the game and its tests for other processors and runs them
# under qemu-user: the presets named, or all four. Installs the cross
# compilers, qemu-user and GoogleTest's sources when they are missing.
set -eu
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- arm32 i686 arm64 s390x

tools/instalovat.sh <<EOF2
cmake /usr/bin/cmake
ninja-build /usr/bin/ninja
libgtest-dev /usr/src/googletest/googletest/CMakeLists.txt
qemu-user /usr/bin/qemu-arm
EOF2
for preset; do
  case $preset in
    arm32) trojice=arm-linux-gnueabihf ;;
    i686) trojice=i686-linux-gnu ;;
    arm64) trojice=aarch64-linux-gnu ;;
    s390x) trojice=s390x-linux-gnu ;;
    *) echo "unknown processor: $preset" >&2; exit 2 ;;
  esac
  echo "g++-$trojice /usr/bin/$trojice-g++" | tools/instalovat.sh
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
