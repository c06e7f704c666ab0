# Every stage of the README's test command as CTest tests, each with the
# label of its stage, so that one stage runs alone:
#
#   ctest --preset default -L web
#
# unit and blackbox are the tests beside the code and in tests/; the rest
# run the stages' scripts and tests here. A stage that needs a build of
# its own (the page, the sanitizers) configures and builds it in a
# fixture of its own; the cross builds do it in their own tests. Only the
# default preset turns this on: a plain build (Debian's among them) has
# the unit and black-box tests alone.
set(koren ${PROJECT_SOURCE_DIR})
# A stage takes minutes; an hour is far more than any takes here.
set(kLimitEtapy 3600)

# A test that runs `prikaz` from the tree's root, with its stage's label.
function(etapa nazev stitek)
  cmake_parse_arguments(PARSE_ARGV 2 e "" "" "PRIKAZ;PROSTREDI;POTREBUJE;PRIPRAVUJE")
  add_test(NAME ${nazev} COMMAND ${e_PRIKAZ} WORKING_DIRECTORY ${koren})
  set_tests_properties(${nazev} PROPERTIES LABELS ${stitek} TIMEOUT ${kLimitEtapy})
  if(e_PROSTREDI)
    set_tests_properties(${nazev} PROPERTIES ENVIRONMENT "${e_PROSTREDI}")
  endif()
  if(e_POTREBUJE)
    set_tests_properties(${nazev} PROPERTIES FIXTURES_REQUIRED "${e_POTREBUJE}")
  endif()
  if(e_PRIPRAVUJE)
    set_tests_properties(${nazev} PROPERTIES FIXTURES_SETUP "${e_PRIPRAVUJE}")
  endif()
endfunction()

# A build of the preset's own, with the targets named (all unless named),
# handed to the script joined by commas: a list would come apart.
function(sestaveni nazev stitek preset)
  string(JOIN "," cile ${ARGN})
  set(prikaz ${CMAKE_COMMAND} -DPRESET=${preset} -DCILE=${cile} -P
             ${koren}/cmake/sestavit.cmake)
  etapa(${nazev} ${stitek} PRIKAZ ${prikaz} PRIPRAVUJE ${preset})
endfunction()

etapa(plocha desktop PRIKAZ ${koren}/tools/test-plocha.sh)

etapa(windows windows PRIKAZ ${koren}/tools/test-windows.sh)

foreach(procesor arm32 i686 arm64 s390x)
  etapa(procesor_${procesor} processors
        PRIKAZ ${koren}/tools/test-procesory.sh ${procesor})
endforeach()

# The page: its build and the tests' packages; the web build's game under
# Node through the black-box transcript tests; the line discipline and
# the output queue; the page in each engine; the page around the game in
# Chromium; Lighthouse.
find_program(NODE node)
sestaveni(web_sestaveni web web all testy-webu)
etapa(web_uzel web PRIKAZ $<TARGET_FILE:testy_hry> --gtest_brief=1
      "--gtest_filter=Hra*:NepratelskyVstup*:Vystup*"
      PROSTREDI TRUHLOVYPRASKOVAC=${PROJECT_BINARY_DIR}/web/uzel.mjs
      POTREBUJE web)
set(node_test ${NODE} --test --test-reporter=spec)
foreach(test linka vystup stranka lighthouse)
  etapa(web_${test} web PRIKAZ ${node_test} tests/web/${test}_test.mjs
        POTREBUJE web)
endforeach()
foreach(prohlizec chromium firefox webkit)
  etapa(web_${prohlizec} web PRIKAZ ${node_test} tests/web/prohlizec_test.mjs
        PROSTREDI PROHLIZECE=${prohlizec} POTREBUJE web)
endforeach()

# It installs the package and takes it off again, which runs dpkg's
# triggers under whatever else runs: alone.
etapa(balik package PRIKAZ ${koren}/tools/balik.sh)
set_tests_properties(balik PROPERTIES RUN_SERIAL TRUE)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzz target (built with them) for a while.
sestaveni(asan_sestaveni sanitizers asan)
etapa(sanitizery sanitizers PRIKAZ ${CMAKE_CTEST_COMMAND} --preset asan
      POTREBUJE asan)
# A stage's fixture comes with it: ctest -L fuzz builds the asan preset too.
etapa(fuzz fuzz PRIKAZ ${koren}/tools/fuzz.sh POTREBUJE asan)
