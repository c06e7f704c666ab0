#!/usr/bin/env python3
"""For the web page's test: plays the Linux game on a pseudo-terminal of
the page's columns and rows, with Linux's default terminal settings, as a
player at a terminal would, and writes everything the terminal received
(what the game wrote and what the terminal echoed) to standard output.

    hra_v_terminalu.py KROKY.json COLUMNS ROWS GAME [ARG...]

KROKY.json is a list of steps [texts, keys]: once the screen (what came
after the last clearing) holds every one of the texts, the keys are typed.
A step with no texts waits for the game to end. The environment passes to
the game as it is (LD_PRELOAD and PEVNA_SEKUNDA fix its clock). Prints on
standard error where each step's screen ended in the output, one number a
line. Gives up after a minute at any step."""
import fcntl
import json
import os
import pty
import select
import struct
import sys
import termios
import time

SMAZAT = b"\x1b[3J"


def main():
    kroky = json.load(open(sys.argv[1]))
    sloupcu, radku = int(sys.argv[2]), int(sys.argv[3])
    pid, pty_fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm-256color"
        os.execvp(sys.argv[4], sys.argv[4:])
    fcntl.ioctl(pty_fd, termios.TIOCSWINSZ, struct.pack("HHHH", radku, sloupcu, 0, 0))
    vystup = bytearray()
    konec = False

    def cist(limit):
        nonlocal konec
        citelne, _, _ = select.select([pty_fd], [], [], limit)
        if citelne:
            try:
                data = os.read(pty_fd, 65536)
            except OSError:  # the game has ended and the terminal closed
                data = b""
            if not data:
                konec = True
            vystup.extend(data)

    for texty, klavesy in kroky:
        limit = time.monotonic() + 60
        while True:
            obrazovka = vystup[vystup.rfind(SMAZAT) + 1:]
            if texty and all(t.encode() in obrazovka for t in texty):
                break
            if konec and not texty:
                break
            if konec or time.monotonic() > limit:
                sys.exit(f"the screen never showed {texty}:\n{bytes(obrazovka)}")
            cist(limit - time.monotonic())
        print(len(vystup), file=sys.stderr, flush=True)
        if klavesy:
            os.write(pty_fd, klavesy.encode())
    sys.stdout.buffer.write(vystup)
    if not konec:
        os.kill(pid, 9)
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
