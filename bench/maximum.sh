#!/bin/bash
# Plays one turn of the largest count, 2^31 - 1 crates, to a pipe, and
# checks what comes out: exactly that many crate lines, numbered 1 to
# 2147483647, a summary that adds up to them, the next count prompt, and a
# final statement that counts them. About 60 GB pass through the pipe; on a
# machine of two cores it takes a minute or two.
set -euo pipefail
cd "$(dirname "$0")/.."
N=2147483647
cmake --preset default >/dev/null
cmake --build --preset default --target truhlovypraskovac overit_maximum \
  >/dev/null
zacatek=$(date +%s)
printf '\n%s\n\n\n0\n\n' $N | build/truhlovypraskovac |
  build/bench/overit_maximum $N
echo "$(($(date +%s) - zacatek)) s"
