# For a stage's fixture (etapy.cmake): configures the preset PRESET and
# builds the targets CILE of it (their names joined by commas; all where
# it names none). Run with cmake -P from the tree's root.
execute_process(COMMAND ${CMAKE_COMMAND} --preset ${PRESET}
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "," ";" CILE "${CILE}")
if(NOT CILE)
  set(CILE all)
endif()
foreach(cil IN LISTS CILE)
  execute_process(COMMAND ${CMAKE_COMMAND} --build --preset ${PRESET}
                          --target ${cil}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
