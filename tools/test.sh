#!/bin/sh
# Builds the game and runs every test: the optimised build, the Windows
# build under Wine and its zip, the builds for other processors under qemu,
# the Debian package with lintian and its installed-package test, the tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# fuzz run. Installs what the tests need from Debian's packages when it is
# missing.
set -eu
cd "$(dirname "$0")/.."

tools/instalovat.sh <<EOF
cmake /usr/bin/cmake
ninja-build /usr/bin/ninja
g++ /usr/bin/g++
libgtest-dev /usr/include/gtest/gtest.h
clang /usr/bin/clang++
EOF
# clang's sanitizer and fuzzer runtimes, in the package of its version,
# when a fuzz target does not link without them.
fuzzer() {
  echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) {
    return 0; }' | clang++ -x c++ -fsanitize=fuzzer,address,undefined - \
    -o /dev/null 2>/dev/null
}
fuzzer || {
  echo "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev" |
    tools/instalovat.sh
  fuzzer || { echo "clang++ -fsanitize=fuzzer links no fuzz target"; exit 1; }
}

cmake --preset default
cmake --build --preset default
ctest --preset default

tools/test-windows.sh
tools/test-procesory.sh
tools/balik.sh

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

tools/fuzz.sh "${FUZZ_SEKUND:-60}"
