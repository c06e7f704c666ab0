# What a browser player is given: the game as WebAssembly, with its bytes
# inside its JavaScript so that the page plays from file:// too, and the
# page around it in build/web/stranka (index.html at its root, nothing
# fetched from elsewhere), zipped for an HTML5 game host. The page's
# library, xterm.js, comes from npm's registry as web/package-lock.json
# pins it; esbuild puts the page's modules and xterm.js into one script.
# The page starts main itself, through ccall, whose promise tells it when
# the game has ended: this emscripten says nothing else of a main that
# waited for input on the way.
target_link_options(truhlovypraskovac PRIVATE
  -sASYNCIFY -sMODULARIZE=1 -sEXPORT_NAME=TruhlovypraskovacHra
  -sSINGLE_FILE=1 -sENVIRONMENT=web,node -sEXIT_RUNTIME=1
  -sEXPORTED_FUNCTIONS=_main,_Sance,_Stav,_Prehled
  -sEXPORTED_RUNTIME_METHODS=ccall)
# What the page's panel reads of the game.
target_sources(truhlovypraskovac PRIVATE src/prehled_stranky.cc)

find_program(NPM npm REQUIRED)
find_program(NODE node REQUIRED)
find_program(ESBUILD esbuild REQUIRED)

set(npm ${PROJECT_BINARY_DIR}/npm)
set(web ${PROJECT_SOURCE_DIR}/web)
# The page's own library alone, as web/package-lock.json pins it.
add_custom_command(
  OUTPUT ${npm}/node_modules/.package-lock.json
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/package.json ${web}/package-lock.json
          ${npm}
  COMMAND ${NPM} ci --prefix ${npm} --omit=dev --no-audit --no-fund
          --loglevel=error
  DEPENDS ${web}/package.json ${web}/package-lock.json
  COMMENT "The page's library")

set(stranka ${PROJECT_BINARY_DIR}/stranka)
set(moduly ${web}/stranka.js ${web}/platforma.js ${web}/linka.js ${web}/vystup.js
           ${web}/panel.js)
add_custom_command(
  OUTPUT ${stranka}/stranka.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${npm}/node_modules
          ${ESBUILD} ${web}/stranka.js --bundle --format=iife --minify
          --target=es2020 --log-level=warning --outfile=${stranka}/stranka.js
  DEPENDS ${moduly} ${npm}/node_modules/.package-lock.json
  COMMENT "The page's script")

set(soubory index.html stranka.js truhlovypraskovac.js)
add_custom_command(
  OUTPUT ${stranka}/index.html ${stranka}/truhlovypraskovac.js
         ${PROJECT_BINARY_DIR}/uzel.mjs
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stranka}
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/cmake/stranka.mjs ${web}
          ${npm}/node_modules/@xterm/xterm/css/xterm.css
          ${PROJECT_SOURCE_DIR}/data/truhlovypraskovac.svg
          ${stranka}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:truhlovypraskovac>
          ${stranka}
  # The game under Node, for the black-box tests, beside its script.
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/tests/web/uzel.mjs
          ${PROJECT_BINARY_DIR}
  DEPENDS truhlovypraskovac ${web}/index.html ${web}/zavadec.js ${web}/styl.css
          ${PROJECT_SOURCE_DIR}/cmake/stranka.mjs
          ${PROJECT_SOURCE_DIR}/tests/web/uzel.mjs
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

# What the page's tests need, built when they ask for it: their npm
# packages, from the registry as tests/web/package-lock.json pins them,
# where their imports find them; and the platform's cut on its own, for
# the queue's tests.
set(testy ${PROJECT_SOURCE_DIR}/tests/web)
add_custom_command(
  OUTPUT ${testy}/node_modules/.package-lock.json
  COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
  WORKING_DIRECTORY ${testy}
  DEPENDS ${testy}/package.json ${testy}/package-lock.json
  COMMENT "The page's tests' packages")
add_executable(rez EXCLUDE_FROM_ALL tests/web/rez.cc src/vynechani.cc
                                    src/sekvence.cc)
target_include_directories(rez PRIVATE src)
target_link_options(rez PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=Rez -sSINGLE_FILE=1 -sENVIRONMENT=node
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_malloc,_free,_Zacit,_Rezat,_Vynechano,_Barvy,_DelkaBarev,_Nahled,_BarvyNahledu,_DelkaBarevNahledu
  -sEXPORTED_RUNTIME_METHODS=HEAPU8)
add_custom_target(testy-webu
  DEPENDS ${testy}/node_modules/.package-lock.json rez)
