#!/bin/bash
# Fuzzes whole games for the given number of seconds (FUZZ_SEKUND, or 60,
# unless given),
# starting from the committed corpus; what it finds new is kept in
# build/asan/korpus, a crashing input in the working directory. Installs
# clang and its fuzzer runtime when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instalovat.sh fuzz
[ -f build/asan/CMakeCache.txt ] || cmake --preset asan >/dev/null
cmake --build --preset asan --target hra_fuzz >/dev/null
mkdir -p build/asan/korpus
if ! build/asan/hra_fuzz -max_total_time="${1:-${FUZZ_SEKUND:-60}}" -print_final_stats=1 \
  build/asan/korpus fuzz/korpus >build/asan/fuzz.log 2>&1; then
  tail -60 build/asan/fuzz.log
  echo "fuzz: FAILED (the whole log is in build/asan/fuzz.log)"
  exit 1
fi
grep -E '^(stat::number_of_executed_units|stat::new_units_added)' \
  build/asan/fuzz.log
echo "fuzz: passed"
