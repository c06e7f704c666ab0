#!/bin/bash
# The game in a web page: builds the site and its zip (the web preset),
# plays the web build's game under Node through the black-box transcript
# tests, tests the page's line discipline against Linux's and what it
# gives its terminal against xterm.js given every byte (node --test), and
# plays the page in Debian's Chromium, Firefox ESR and WebKitGTK against
# the Linux game on a pseudo-terminal (tests/web/prohlizec_test.mjs), the
# screenshot left in build/web.png. Installs emscripten, the browsers,
# Node, npm and esbuild from Debian's packages when they are missing; the
# page's library and the tests' packages come from npm's registry as
# web/package-lock.json and tests/web/package-lock.json pin them.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/instalovat.sh hra testy web

cmake --preset web >/dev/null
cmake --build --preset web
cmake --build --preset web --target testy-webu
cmake --preset default >/dev/null
cmake --build --preset default --target truhlovypraskovac testy_hry \
  pevna_sekunda >/dev/null

TRUHLOVYPRASKOVAC=$PWD/build/web/uzel.mjs build/testy_hry --gtest_brief=1 \
  --gtest_filter='Hra*:NepratelskyVstup*:Vystup*'
node --test tests/web/linka_test.mjs tests/web/vystup_test.mjs
node tests/web/prohlizec_test.mjs
node tests/web/lighthouse_test.mjs
