// The escape sequences of an ANSI terminal that colour and clear the
// screen: the POSIX terminal's and the web page's terminal's alike. Safe in
// a signal handler: nothing here allocates or locks.
#pragma once

#include <cstddef>

// Gives the terminal its own colours back.
inline constexpr char kObnovitBarvy[] = "\x1b[0m";

// Home, erase the screen and the scrollback.
inline constexpr char kSmazatTerminal[] = "\x1b[H\x1b[2J\x1b[3J";

// The most bytes of a sequence of SekvenceBarvy.
constexpr size_t kNejviceZnakuBarvy = sizeof "\x1b[97;107m" - 1;

// The SGR sequence of a console attribute (bits 0 to 3 blue, green, red,
// intensity; 4 to 7 the background the same way; only the low 16 bits
// count), with its background or the foreground alone, written at `kam`;
// returns its length.
size_t SekvenceBarvy(int barva, bool sPozadim, char* kam);

// The sequence that turns colour `predtim` (-1: not known) into `barva`:
// the background only where it differs or is not known. The game's colours
// all have a black background, so after the first colour only the
// foreground needs writing.
size_t SekvencePrechodu(int barva, int predtim, char* kam);

// What leaves an empty screen: kSmazatTerminal on a terminal, elsewhere a
// form feed, so that a saved transcript shows where each screen began.
size_t SekvenceSmazani(bool terminal, char* kam);
