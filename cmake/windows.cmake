# What a Windows player gets: the .exe with its icon and version, a manual
# to double-click in English and Czech, and both in a zip and an installer
# (CPack's NSIS generator) that adds a Start-menu entry, an uninstaller and
# an entry among the installed programs. The 64-bit build makes the win64
# packages, the 32-bit one the win32 packages.
enable_language(RC)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(sirka win64)
  set(CPACK_NSIS_TARGET amd64-unicode)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
else()
  set(sirka win32)
  set(CPACK_NSIS_TARGET x86-unicode)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
endif()

# The icon, drawn once in the SVG, in the sizes Windows shows.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(svg ${PROJECT_SOURCE_DIR}/data/truhlovypraskovac.svg)
set(ikona ${PROJECT_BINARY_DIR}/truhlovypraskovac.ico)
set(prikazy)
foreach(velikost 16 24 32 48 64 128 256)
  list(APPEND prikazy COMMAND ${RSVG_CONVERT} -w ${velikost} -h ${velikost}
       -o ikona/${velikost}.png ${svg})
endforeach()
add_custom_command(OUTPUT ${ikona}
  COMMAND ${CMAKE_COMMAND} -E make_directory ikona
  ${prikazy}
  # The largest as PNG inside the icon, as Windows keeps it.
  COMMAND ${ICOTOOL} -c -o ${ikona} ikona/16.png ikona/24.png ikona/32.png
          ikona/48.png ikona/64.png ikona/128.png -r ikona/256.png
  DEPENDS ${svg}
  COMMENT "The Windows icon from the SVG")

# The version resource, its Czech in UTF-8.
string(SUBSTRING ${DATUM_VYDANI} 0 4 rok)
configure_file(data/truhlovypraskovac.rc.in truhlovypraskovac.rc @ONLY)
set(rc ${PROJECT_BINARY_DIR}/truhlovypraskovac.rc)
set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ikona})
target_sources(truhlovypraskovac PRIVATE ${rc})
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")

# The manuals, as text a player opens in Notepad.
find_program(GROFF groff REQUIRED)
set(navody)
foreach(jazyk en cs)
  if(jazyk STREQUAL cs)
    set(man ${PROJECT_SOURCE_DIR}/man/cs/truhlovypraskovac.6)
    set(navod ${PROJECT_BINARY_DIR}/NAVOD.txt)
  else()
    set(man ${PROJECT_SOURCE_DIR}/man/truhlovypraskovac.6)
    set(navod ${PROJECT_BINARY_DIR}/MANUAL.txt)
  endif()
  add_custom_command(OUTPUT ${navod}
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DMAN=${man} -DNAVOD=${navod}
            -P ${PROJECT_SOURCE_DIR}/cmake/navod.cmake
    DEPENDS ${man} ${PROJECT_SOURCE_DIR}/cmake/navod.cmake
    COMMENT "The manual as text for Windows (${jazyk})")
  list(APPEND navody ${navod})
endforeach()
add_custom_target(navody ALL DEPENDS ${navody})

# A release .exe without the debug sections of the runtime linked in, and
# without the time of its linking.
target_link_options(truhlovypraskovac PRIVATE $<$<CONFIG:Release>:-s>
                    -Wl,--no-insert-timestamp)

install(TARGETS truhlovypraskovac DESTINATION .)
install(FILES LICENSE ${navody} DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME truhlovypraskovac)
set(CPACK_PACKAGE_VENDOR "The truhlovypraskovac authors")
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${sirka})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_INSTALL_DIRECTORY truhlovypraskovac)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY truhlovypraskovac)
set(CPACK_PACKAGE_EXECUTABLES truhlovypraskovac truhlovypraskovac)
set(CPACK_NSIS_PACKAGE_NAME truhlovypraskovac)
set(CPACK_NSIS_DISPLAY_NAME truhlovypraskovac)
set(CPACK_NSIS_MUI_ICON ${ikona})
set(CPACK_NSIS_MUI_UNIICON ${ikona})
set(CPACK_NSIS_INSTALLED_ICON_NAME truhlovypraskovac.exe)
set(CPACK_NSIS_COMPRESSOR lzma)
# The template of our own (cmake/NSIS.template.in), and the project's date
# on whatever the packages keep.
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
configure_file(cmake/cpack-datum.cmake.in cpack-datum.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-datum.cmake)
include(CPack)
