# Whether the newest entry of the Debian changelog (CHANGELOG) is of the
# version the project states (VERZE): run with cmake -P.
file(STRINGS ${CHANGELOG} prvni LIMIT_COUNT 1)
if(NOT prvni MATCHES "^truhlovypraskovac \\(([^)]+)\\)")
  message(FATAL_ERROR "no version in the first line of ${CHANGELOG}: ${prvni}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERZE)
  message(FATAL_ERROR "debian/changelog is at ${CMAKE_MATCH_1}, "
                      "the project at ${VERZE}")
endif()
message(STATUS "debian/changelog and the project agree: ${VERZE}")
