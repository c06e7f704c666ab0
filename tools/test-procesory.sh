#!/bin/bash
# Cross-builds the game and its tests for other processors and runs them
# under qemu-user: the presets named, or all four. Installs the cross
# compilers, qemu-user and GoogleTest's sources when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- arm32 i686 arm64 s390x

for preset; do
  case $preset in
    arm32 | i686 | arm64 | s390x) ;;
    *) echo "unknown processor: $preset" >&2; exit 2 ;;
  esac
done

tools/instalovat.sh procesory "$@"
for preset; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
