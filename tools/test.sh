#!/bin/bash
# Builds the game and runs every test, each stage a CTest test with its
# label (cmake/etapy.cmake): the unit and black-box tests, the game
# installed and started from its menu entry under Xvfb, the Windows
# builds under Wine with their zips and installers, the builds for other
# processors under qemu, the game in a web page under Node and in three
# browsers, the Debian package with lintian and its installed-package
# test, the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short fuzz run. Installs what the
# tests need from Debian's packages when it is missing (the benchmarks'
# tools are not among them).
set -euo pipefail
cd "$(dirname "$0")/.."

# What every test needs, before anything is configured.
tools/instalovat.sh hra testy plocha windows procesory arm32 i686 arm64 s390x \
  balik fuzz web

cmake --preset default
cmake --build --preset default
# Every stage, two at a time (the preset says how many): ctest -L STAGE
# runs one alone.
ctest --preset default
