# Whether every place that states the release says the same as the project
# (VERZE) and the newest entry of the Debian changelog (CHANGELOG), whose
# date is the release's (DATUM, 2026-12-12): the changelog's version, the
# README's, and the date of each manual page (MANUALY): run with cmake -P.
file(STRINGS ${CHANGELOG} prvni LIMIT_COUNT 1)
if(NOT prvni MATCHES "^truhlovypraskovac \\(([^)]+)\\)")
  message(FATAL_ERROR "no version in the first line of ${CHANGELOG}: ${prvni}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERZE)
  message(SEND_ERROR "debian/changelog is at ${CMAKE_MATCH_1}, "
                     "the project at ${VERZE}")
endif()

file(STRINGS ${README} radek REGEX "^Version [^ ]+, " LIMIT_COUNT 1)
if(NOT radek MATCHES "^Version ${VERZE}, ")
  message(SEND_ERROR "the README says \"${radek}\", the project is at ${VERZE}")
endif()

# A manual's date as mdoc writes it: December 12, 2026.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" datum "${DATUM}")
set(mesice January February March April May June July August September
           October November December)
math(EXPR mesic "${CMAKE_MATCH_2} - 1")
list(GET mesice ${mesic} mesic)
math(EXPR den "${CMAKE_MATCH_3}")  # without a leading 0
set(dd ".Dd ${mesic} ${den}, ${CMAKE_MATCH_1}")
foreach(manual IN LISTS MANUALY)
  file(STRINGS ${manual} radek REGEX "^\\.Dd " LIMIT_COUNT 1)
  if(NOT radek STREQUAL dd)
    message(SEND_ERROR "${manual} has \"${radek}\", the release is \"${dd}\"")
  endif()
endforeach()
message(STATUS "the changelog, the README and the manuals say ${VERZE} "
               "of ${DATUM}")
