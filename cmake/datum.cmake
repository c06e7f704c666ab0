# The date of the release: that of the newest entry of the Debian changelog,
# which Debian needs anyway, so that it is stated once. Sets DATUM_VYDANI
# (2026-12-12) and CAS_VYDANI (seconds since 1970, for SOURCE_DATE_EPOCH).
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog podpis
     REGEX "^ -- .*>  " LIMIT_COUNT 1)
if(NOT podpis MATCHES
   ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) \\+0000$")
  message(FATAL_ERROR "no date in UTC in debian/changelog's newest entry: "
                      "${podpis}")
endif()
set(den ${CMAKE_MATCH_1})
set(rok ${CMAKE_MATCH_3})
set(mesice Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND mesice ${CMAKE_MATCH_2} mesic)
math(EXPR mesic "${mesic} + 1")
math(EXPR sekundy_dne
     "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
if(mesic LESS 10)
  set(dvoumistny 0${mesic})
else()
  set(dvoumistny ${mesic})
endif()
if(den LESS 10)
  set(DATUM_VYDANI ${rok}-${dvoumistny}-0${den})
else()
  set(DATUM_VYDANI ${rok}-${dvoumistny}-${den})
endif()

# Days since 1970-01-01 of a date of the Gregorian calendar, counted in
# years that begin in March, so that the leap day comes last.
if(mesic LESS_EQUAL 2)
  math(EXPR r "${rok} - 1")
  math(EXPR m "${mesic} + 9")
else()
  set(r ${rok})
  math(EXPR m "${mesic} - 3")
endif()
math(EXPR dny "365 * ${r} + ${r} / 4 - ${r} / 100 + ${r} / 400 + (153 * ${m} + 2) / 5 + ${den} - 1 - 719468")
math(EXPR CAS_VYDANI "${dny} * 86400 + ${sekundy_dne}")
