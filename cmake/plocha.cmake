# What makes the game found where players look on a free desktop: a menu
# entry that opens it in a terminal, its icon in every usual size, the
# software centre's page, and its manual in English and Czech. Each is
# named after the game's AppStream id.
set(id invalid.truhlovypraskovac.truhlovypraskovac)
set(svg ${PROJECT_SOURCE_DIR}/data/truhlovypraskovac.svg)

install(FILES data/${id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(data/${id}.metainfo.xml.in ${id}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES man/truhlovypraskovac.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES man/cs/truhlovypraskovac.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man6)

# The drawing has one source, the SVG; the PNGs are made from it.
install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${id}.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert not found (Debian's librsvg2-bin): the game "
                  "is installed without its PNG icons")
  return()
endif()
set(pngs)
foreach(velikost 16 22 24 32 48 64 128 256)
  set(png ${PROJECT_BINARY_DIR}/ikony/${velikost}/${id}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ikony/${velikost}
    COMMAND ${RSVG_CONVERT} -w ${velikost} -h ${velikost} -o ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Icon of ${velikost}x${velikost} from the SVG")
  list(APPEND pngs ${png})
  install(FILES ${png} DESTINATION
          ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${velikost}x${velikost}/apps)
endforeach()
add_custom_target(ikony ALL DEPENDS ${pngs})
