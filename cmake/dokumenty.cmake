# Whether the documents still point at what is there: every relative link
# of every Markdown file (DOKUMENTY) resolves, every path the codemap
# (ARCHITECTURE.md) names exists, and the README stays short enough for a
# newcomer to read (at most 160 lines). Run with cmake -P from the tree
# (KOREN).
foreach(dokument IN LISTS DOKUMENTY)
  file(READ ${KOREN}/${dokument} text)
  get_filename_component(slozka ${KOREN}/${dokument} DIRECTORY)
  # Brackets mean something to CMake's lists: a link's "](" becomes "@@(".
  string(REPLACE "](" "@@(" text "${text}")
  string(REPLACE "[" "" text "${text}")
  string(REPLACE "]" "" text "${text}")
  string(REGEX MATCHALL "@@\\([^) ]+\\)" odkazy "${text}")
  foreach(odkaz IN LISTS odkazy)
    string(REGEX REPLACE "^@@\\(([^)#]*).*$" "\\1" cil "${odkaz}")
    if(cil STREQUAL "" OR cil MATCHES "^[a-z]+:")
      continue()  # a place in the same file, or a web address
    endif()
    if(NOT EXISTS ${slozka}/${cil})
      message(SEND_ERROR "${dokument} links to ${cil}, which is not there")
    endif()
  endforeach()
endforeach()

# The codemap's paths: whatever it names in backquotes under the tree's
# own folders, a * standing for any name.
file(READ ${KOREN}/ARCHITECTURE.md text)
string(REGEX MATCHALL "`(src|tests|web|fuzz|bench|data|man|debian|cmake|tools)/[^` ]*`"
       cesty "${text}")
list(LENGTH cesty pocet)
if(pocet LESS 20)
  message(SEND_ERROR "ARCHITECTURE.md names only ${pocet} paths: is it "
                     "still the codemap?")
endif()
foreach(cesta IN LISTS cesty)
  string(REPLACE "`" "" cesta "${cesta}")
  file(GLOB nalezene ${KOREN}/${cesta})
  if(NOT nalezene AND NOT EXISTS ${KOREN}/${cesta})
    message(SEND_ERROR "ARCHITECTURE.md names ${cesta}, which is not there")
  endif()
endforeach()

file(STRINGS ${KOREN}/README.md radky)
list(LENGTH radky pocet)
if(pocet GREATER 160)
  message(SEND_ERROR "README.md has ${pocet} lines, more than 160")
endif()
