#!/bin/bash
# Times the web page: a turn of N crates (100000 unless given) appearing on
# the page, beside xterm.js alone showing the same bytes written at once
# (bench/web.mjs). Builds the site first.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instalovat.sh web
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
node bench/web.mjs "$@"
