# What a browser player is given: the game as WebAssembly, with its bytes
# inside its JavaScript so that the page plays from file:// too, and the
# page around it in build/web/stranka (index.html at its root, nothing
# fetched from elsewhere), zipped for an HTML5 game host. The page's
# libraries are npm's packages, kept in web/npm as npm serves them and
# installed by npm ci as web/package-lock.json pins them, with no network;
# esbuild puts the page's modules and xterm.js into one script.
# The page starts main itself, through ccall, whose promise tells it when
# the game has ended: this emscripten says nothing else of a main that
# waited for input on the way.
target_link_options(truhlovypraskovac PRIVATE
  -sASYNCIFY -sMODULARIZE=1 -sEXPORT_NAME=TruhlovypraskovacHra
  -sSINGLE_FILE=1 -sENVIRONMENT=web,node -sEXIT_RUNTIME=1
  -sEXPORTED_FUNCTIONS=_main -sEXPORTED_RUNTIME_METHODS=ccall)

find_program(NPM npm REQUIRED)
find_program(ESBUILD esbuild REQUIRED)

set(npm ${PROJECT_BINARY_DIR}/npm)
set(web ${PROJECT_SOURCE_DIR}/web)
file(GLOB baliky ${web}/npm/*.tgz)
add_custom_command(
  OUTPUT ${npm}/node_modules/.package-lock.json
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/package.json ${web}/package-lock.json
          ${npm}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${npm}/npm
  COMMAND ${CMAKE_COMMAND} -E copy ${baliky} ${npm}/npm
  COMMAND ${NPM} ci --prefix ${npm} --offline --no-audit --no-fund
          --loglevel=error
  DEPENDS ${web}/package.json ${web}/package-lock.json ${baliky}
  COMMENT "The page's libraries")

set(stranka ${PROJECT_BINARY_DIR}/stranka)
set(moduly ${web}/stranka.js ${web}/platforma.js ${web}/linka.js ${web}/vystup.js)
add_custom_command(
  OUTPUT ${stranka}/stranka.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${npm}/node_modules
          ${ESBUILD} ${web}/stranka.js --bundle --format=iife --minify
          --target=es2020 --log-level=warning --outfile=${stranka}/stranka.js
  DEPENDS ${moduly} ${npm}/node_modules/.package-lock.json
  COMMENT "The page's script")

set(soubory index.html zavadec.js stranka.js styl.css xterm.css ikona.svg
            truhlovypraskovac.js)
add_custom_command(
  OUTPUT ${stranka}/index.html ${stranka}/zavadec.js ${stranka}/styl.css
         ${stranka}/xterm.css
         ${stranka}/ikona.svg ${stranka}/truhlovypraskovac.js
         ${PROJECT_BINARY_DIR}/uzel.mjs
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/index.html ${web}/zavadec.js
          ${web}/styl.css ${stranka}
  COMMAND ${CMAKE_COMMAND} -E copy
          ${npm}/node_modules/@xterm/xterm/css/xterm.css ${stranka}
  COMMAND ${CMAKE_COMMAND} -E copy
          ${PROJECT_SOURCE_DIR}/data/truhlovypraskovac.svg
          ${stranka}/ikona.svg
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:truhlovypraskovac>
          ${stranka}
  # The game under Node, for the black-box tests, beside its script.
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/uzel.mjs ${PROJECT_BINARY_DIR}
  DEPENDS truhlovypraskovac ${web}/index.html ${web}/zavadec.js ${web}/styl.css
          ${web}/uzel.mjs
          ${PROJECT_SOURCE_DIR}/data/truhlovypraskovac.svg
          ${npm}/node_modules/.package-lock.json
  COMMENT "The page's files")

# Dated the release, so that two builds give the same bytes.
set(zip ${PROJECT_BINARY_DIR}/truhlovypraskovac-${PROJECT_VERSION}-web.zip)
add_custom_command(
  OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
          "--mtime=${CHVILE_VYDANI} UTC" ${soubory}
  WORKING_DIRECTORY ${stranka}
  DEPENDS ${stranka}/index.html ${stranka}/stranka.js
  COMMENT "The site as a zip for an HTML5 game host")
add_custom_target(web ALL DEPENDS ${zip})
