# The date of the release: that of the newest entry of the Debian changelog
# (ZMENY, else the project's debian/changelog), which Debian needs anyway,
# so that it is stated once. Sets CAS_VYDANI (seconds since 1970, for
# SOURCE_DATE_EPOCH), DATUM_VYDANI (its date in UTC, 2026-12-12) and
# CHVILE_VYDANI (its date and time in UTC, 2026-12-12 16:30:00).
# dpkg-parsechangelog reads the entry where dpkg is installed; elsewhere the
# date is read here. Any offset from UTC that Debian's tools write is taken.
if(NOT ZMENY)
  set(ZMENY ${PROJECT_SOURCE_DIR}/debian/changelog)
endif()
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(DPKG_PARSECHANGELOG)
  execute_process(
    COMMAND ${DPKG_PARSECHANGELOG} -l ${ZMENY} -S Timestamp
    OUTPUT_VARIABLE CAS_VYDANI ERROR_VARIABLE chyba
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT CAS_VYDANI MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no valid date in the newest entry of ${ZMENY}: "
                        "${chyba}")
  endif()
else()
  # "Sat, 12 Dec 2026 16:30:00 +0100": the time there, and how far ahead of
  # UTC it is.
  file(STRINGS ${ZMENY} podpis REGEX "^ -- .*>  " LIMIT_COUNT 1)
  set(mesice Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  string(JOIN "|" mesic_re ${mesice})
  if(NOT podpis MATCHES
     ">  [A-Z][a-z][a-z], ([0-9][0-9]?) (${mesic_re}) ([0-9][0-9][0-9][0-9]) ([0-2][0-9]):([0-5][0-9]):([0-5][0-9]) ([-+])([0-9][0-9])([0-5][0-9])$"
     OR CMAKE_MATCH_1 LESS 1 OR CMAKE_MATCH_1 GREATER 31
     OR CMAKE_MATCH_4 GREATER 23)
    message(FATAL_ERROR "no valid date in the newest entry of ${ZMENY}: "
                        "${podpis}")
  endif()
  set(den ${CMAKE_MATCH_1})
  list(FIND mesice ${CMAKE_MATCH_2} mesic)  # from 0
  set(rok ${CMAKE_MATCH_3})
  math(EXPR posun
       "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
  math(EXPR sekundy_dne
       "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  # Days since 1970-01-01 of a date of the Gregorian calendar, counted in
  # years that begin in March, so that the leap day comes last.
  if(mesic LESS 2)
    math(EXPR r "${rok} - 1")
    math(EXPR m "${mesic} + 10")
  else()
    set(r ${rok})
    math(EXPR m "${mesic} - 2")
  endif()
  math(EXPR dny "365 * ${r} + ${r} / 4 - ${r} / 100 + ${r} / 400 + (153 * ${m} + 2) / 5 + ${den} - 1 - 719468")
  math(EXPR CAS_VYDANI "${dny} * 86400 + ${sekundy_dne} - ${posun}")
endif()

# The date in UTC by CMake's own calendar: string(TIMESTAMP) tells the time
# of SOURCE_DATE_EPOCH where it is set.
set(predtim "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${CAS_VYDANI})
string(TIMESTAMP DATUM_VYDANI "%Y-%m-%d" UTC)
string(TIMESTAMP CHVILE_VYDANI "%Y-%m-%d %H:%M:%S" UTC)
if(predtim STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
else()
  set(ENV{SOURCE_DATE_EPOCH} "${predtim}")
endif()
