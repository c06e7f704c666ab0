#!/usr/bin/env python3
"""Types keys into a Linux pseudo-terminal set up as its defaults and a
UTF-8 terminal emulator leave it (canonical mode, echo, IUTF8), and tells
what the terminal echoed and which reads a program got: for the tests of
the page's line discipline (web/linka_test.mjs), which must do the same.

  linka_linuxu.py HEX  ->  JSON {"ozvena": HEX, "cteni": [HEX, ...]}

HEX is the keys as UTF-8 bytes in hexadecimal. They are followed by Ctrl+U
and the line "KONEC": once that line is read and its echo seen, all that
came before is there, whenever the kernel got to it."""
import json
import os
import select
import sys
import termios
import time

ZNACKA = b"\x15KONEC\n"
hlavni, vedlejsi = os.openpty()
nastaveni = termios.tcgetattr(vedlejsi)
nastaveni[0] |= getattr(termios, "IUTF8", 0o40000)
termios.tcsetattr(vedlejsi, termios.TCSANOW, nastaveni)
os.set_blocking(hlavni, False)
os.set_blocking(vedlejsi, False)

klavesy = bytes.fromhex(sys.argv[1]) + ZNACKA
ozvena = b""
cteni = []
konec = time.monotonic() + 30
while not (cteni and cteni[-1] == b"KONEC\n" and ozvena.endswith(b"KONEC\r\n")):
    if time.monotonic() > konec:
        sys.exit("the pseudo-terminal did not echo or give the marker line")
    if klavesy:
        try:
            klavesy = klavesy[os.write(hlavni, klavesy[:1024]):]
        except BlockingIOError:
            pass
    select.select([hlavni, vedlejsi], [], [], 0.1)
    try:
        ozvena += os.read(hlavni, 65536)
    except BlockingIOError:
        pass
    try:
        cteni.append(os.read(vedlejsi, 65536))  # b"" is a read at the end
    except BlockingIOError:
        pass
print(json.dumps({"ozvena": ozvena.hex(), "cteni": [c.hex() for c in cteni[:-1]]}))
