# The manual page MAN as the text a Windows player opens by double-clicking:
# NAVOD, UTF-8 with a byte order mark and CR LF line ends. Run with cmake -P,
# GROFF naming groff.
execute_process(
  COMMAND ${GROFF} -k -mdoc -Tutf8 -P-cbou ${MAN}
  OUTPUT_VARIABLE text
  RESULT_VARIABLE vysledek)
if(NOT vysledek EQUAL 0)
  message(FATAL_ERROR "groff could not set ${MAN}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom)  # so that Notepad reads it as UTF-8
file(WRITE ${NAVOD} "${bom}${text}")
