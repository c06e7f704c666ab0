# The release's date read from changelog entries of every kind Debian's
# tools write, through dpkg-parsechangelog where it is installed and the
# reading of datum.cmake without it: run with cmake -P. Run with ZMENY set,
# it reads that one changelog and prints what it found.
cmake_minimum_required(VERSION 3.25)
if(ZMENY)
  if(BEZ_DPKG)
    set(ENV{PATH} "")  # no dpkg-parsechangelog to be found
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/datum.cmake)
  message("${CAS_VYDANI} ${DATUM_VYDANI}")
  return()
endif()

set(pripady
    # the date written, the seconds since 1970 and the date in UTC
    "Sat, 12 Dec 2026 16:30:00 +0000|1797093000 2026-12-12"
    "Sun, 13 Dec 2026 00:30:00 +0100|1797118200 2026-12-12"
    "Sat, 12 Dec 2026 22:00:00 -0500|1797130800 2026-12-13"
    "Wed, 01 Mar 2028 00:15:00 +0530|1835462700 2028-02-29"
    "Fri, 31 Dec 2027 23:59:59 -1200|1830340799 2028-01-01"
    # no valid date: configuring stops
    "Sat, 32 Dec 2026 16:30:00 +0000|"
    "Sat, 12 Dec 2026 16:30:00|")
set(zmeny ${CMAKE_CURRENT_BINARY_DIR}/datum_test_changelog)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
set(zpusoby BEZ_DPKG=1)
if(DPKG_PARSECHANGELOG)
  list(APPEND zpusoby BEZ_DPKG=)
endif()
set(chyby 0)
foreach(pripad IN LISTS pripady)
  string(REPLACE "|" ";" pripad "${pripad}")
  list(GET pripad 0 datum)
  list(LENGTH pripad delka)
  set(ocekavany "")
  if(delka GREATER 1)
    list(GET pripad 1 ocekavany)
  endif()
  file(WRITE ${zmeny} "truhlovypraskovac (1.0.0) unstable; urgency=medium\n\n"
                      "  * A release.\n\n"
                      " -- Someone <someone@example.invalid>  ${datum}\n")
  foreach(zpusob IN LISTS zpusoby)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -DZMENY=${zmeny} -D${zpusob}
              -P ${CMAKE_CURRENT_LIST_FILE}
      RESULT_VARIABLE vysledek OUTPUT_VARIABLE vystup ERROR_VARIABLE vystup
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    if(ocekavany STREQUAL "")
      if(vysledek EQUAL 0 OR NOT vystup MATCHES "no valid date")
        message(SEND_ERROR "${datum} (${zpusob}): taken as ${vystup}")
      endif()
    elseif(NOT vysledek EQUAL 0 OR NOT vystup STREQUAL ocekavany)
      message(SEND_ERROR "${datum} (${zpusob}): ${vystup}, not ${ocekavany}")
    endif()
  endforeach()
endforeach()
file(REMOVE ${zmeny})
