# The tests: unit tests of the pure helpers and the console, and black-box
# tests that play the built game on piped input and on a pseudo-terminal.
# A cross build runs them under its emulator (the Windows build under
# Wine, its unit tests alone), and builds GoogleTest for its processor from
# the sources Debian ships with libgtest-dev.

# Wine: what runs the Windows build's tests. (The black-box tests find it
# when they run, in WINE, which tools/test-windows.sh sets from here.)
find_program(WINE NAMES wine64 wine HINTS /usr/lib/wine)
if(WIN32 AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE})
endif()

if(CMAKE_CROSSCOMPILING AND EXISTS /usr/src/googletest/googletest)
  set(INSTALL_GTEST OFF)
  add_subdirectory(/usr/src/googletest/googletest googletest EXCLUDE_FROM_ALL)
  target_compile_options(gtest PRIVATE -w)  # not our code to warn about
  target_compile_options(gtest_main PRIVATE -w)
  set(GTest_FOUND TRUE)
elseif(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest)
endif()
if(NOT GTest_FOUND)
  message(STATUS "GoogleTest not found: only the game is built "
                 "(tools/test.sh installs it)")
  return()
endif()
include(GoogleTest)

# The version is stated here and in the Debian changelog, which Debian
# needs, and the README and the manuals say it and its date: they must
# agree. The date is read from the changelog as any of Debian's tools may
# write it.
add_test(NAME VydaniVsudeStejne
  COMMAND ${CMAKE_COMMAND} -DVERZE=${PROJECT_VERSION} -DDATUM=${DATUM_VYDANI}
          -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
          -DREADME=${PROJECT_SOURCE_DIR}/README.md
          "-DMANUALY=${PROJECT_SOURCE_DIR}/man/truhlovypraskovac.6;${PROJECT_SOURCE_DIR}/man/cs/truhlovypraskovac.6"
          -P ${PROJECT_SOURCE_DIR}/cmake/verze.cmake)
# The documents' links and the codemap's paths point at what is there.
file(GLOB dokumenty RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/*.md ${PROJECT_SOURCE_DIR}/docs/*.md)
add_test(NAME Dokumenty
  COMMAND ${CMAKE_COMMAND} -DKOREN=${PROJECT_SOURCE_DIR} "-DDOKUMENTY=${dokumenty}"
          -P ${PROJECT_SOURCE_DIR}/cmake/dokumenty.cmake)
add_test(NAME DatumVydani
  COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/datum_test.cmake)
set_tests_properties(VydaniVsudeStejne Dokumenty DatumVydani
                     PROPERTIES LABELS unit)

# The unit tests stand on the fake platform: no test touches the process's
# own standard input or output.
add_executable(jednotkove_testy
  src/bity128_test.cc
  src/falesna_platforma.cc
  src/harmoniky_test.cc
  src/hody_test.cc
  src/konzole_test.cc
  src/penize_test.cc
  src/radky_beden_test.cc
  src/stesti_test.cc
  src/tvar_poctu_test.cc
  src/vynechani.cc
  src/vynechani_test.cc)
target_link_libraries(jednotkove_testy PRIVATE hra GTest::gtest_main)
if(staticke_testy)  # a death test forks
  target_link_options(jednotkove_testy PRIVATE -static)
endif()
# Listed when ctest runs, not when they are built: under Wine that needs
# the tests' own Wine prefix, which the test script sets up.
gtest_discover_tests(jednotkove_testy DISCOVERY_MODE PRE_TEST
                     PROPERTIES LABELS unit)

# The black-box tests fork and read pseudo-terminals: POSIX alone. They play
# the Windows game too, under Wine, when TRUHLOVYPRASKOVAC names its .exe;
# and tools/test-windows.sh plays it in Wine's console under a parent that
# reads back the console's colours.
if(WIN32)
  add_executable(barvy_konzole tests/barvy_konzole.cc)
  return()
endif()
add_executable(testy_hry
  tests/hra_test.cc
  tests/terminal_test.cc
  tests/vstup_test.cc
  tests/vystup_test.cc
  tests/prepis.cc
  tests/spusteni.cc)
target_link_libraries(testy_hry PRIVATE hra GTest::gtest_main util)
# The game under test, behind the emulator that runs it in a cross build.
string(JOIN " " emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
target_compile_definitions(testy_hry PRIVATE
  HRA="$<TARGET_FILE:truhlovypraskovac>"
  EMULATOR="${emulator}")
add_dependencies(testy_hry truhlovypraskovac)
# Libraries put in front of the game (another C library's rand(), a clock
# read just after its second turned): where the game runs natively alone,
# as an emulator's own process would take them too.
if(CMAKE_CROSSCOMPILING)
  target_compile_definitions(testy_hry PRIVATE JINY_RAND="" CERSTVA_SEKUNDA="")
else()
  add_library(jiny_rand SHARED tests/jiny_rand.cc)
  add_library(cerstva_sekunda SHARED tests/cerstva_sekunda.cc)
  # A clock fixed to a second, for the web page's test's Linux game.
  add_library(pevna_sekunda SHARED tests/pevna_sekunda.cc)
  foreach(knihovna jiny_rand cerstva_sekunda pevna_sekunda)
    target_compile_options(${knihovna} PRIVATE -fno-sanitize=all)
    add_dependencies(testy_hry ${knihovna})
  endforeach()
  target_compile_definitions(testy_hry PRIVATE
    JINY_RAND="$<TARGET_FILE:jiny_rand>"
    CERSTVA_SEKUNDA="$<TARGET_FILE:cerstva_sekunda>")
endif()
if(staticke_testy)
  target_link_options(testy_hry PRIVATE -static)
endif()
gtest_discover_tests(testy_hry PROPERTIES LABELS blackbox)

# Every other stage of the README's test command, where asked for.
option(TRUHLOVYPRASKOVAC_ETAPY "CTest tests for every stage of tools/test.sh" OFF)
if(TRUHLOVYPRASKOVAC_ETAPY)
  include(cmake/etapy.cmake)
endif()
