#!/bin/bash
# Times the web page in Chromium, Firefox ESR and WebKitGTK: a turn of N
# crates (10^6 unless given) appearing on the page, cold and warm, beside
# xterm.js alone parsing the same bytes; 10^8 crates in Chromium beside the
# web build's game under Node; the web build's coloured lines beside its
# plain ones (bench/web.mjs). Builds the site and the Linux game first.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instalovat.sh web
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default --target truhlovypraskovac pevna_sekunda \
  terminal >/dev/null
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
node bench/web.mjs "$@"
