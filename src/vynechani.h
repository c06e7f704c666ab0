// What of the game's output the page's terminal would only throw away,
// decided here alone: the page passes on what it is handed as it is. The
// terminal keeps its screen and its scrollback, and starts a line at each
// line end: the bytes before a point that enough line ends follow leave
// nothing behind there but their colours. Of a write with that many line
// ends, the page is handed only what follows the point, after the colours
// in force there, and is told where the write's newest screen begins, so
// that it can show that screen ahead of the rest while the game writes on.
// Only text, line ends and the game's own sequences (SGR colours, and its
// clearing whole) may be left out; once anything else has come, nothing
// is.
#pragma once

#include <cstddef>
#include <cstdint>

// What the cut knows of the output so far, a machine of two states:
//   Znamy    only text, line ends and the game's own sequences have come,
//            and the colours in force are known (where a game starts);
//   Neznamy  something else has come, or a sequence cut by a write's end:
//            nothing is left out again.
// Znamy goes to Neznamy at the first such byte; nothing leads back.
struct Vystup {
  enum Stav { Znamy, Neznamy } stav = Znamy;
  int popredi = -1;  // the SGR parameter that set it, -1 for the default
  int pozadi = -1;
};

// A sequence that gives the colours in force at a point anew, from the
// terminal's default.
struct Predpona {
  char bajty[sizeof "\x1b[0;107;107m" - 1];
  size_t delka = 0;
};

constexpr size_t kZadny = SIZE_MAX;

// What of a write the page is to be handed, and where its newest screen
// begins.
struct Rez {
  // The bytes at the start that the terminal would only throw away: none,
  // or all up to after the line end that is `presah` from the last.
  // `barvy` gives the colours in force after them.
  size_t vynechat = 0;
  Predpona barvy;
  // Where the write's newest `radku` lines begin (after the line end that
  // is `radku` from the last), never before `vynechat`, and the colours in
  // force there; kZadny where the write has fewer line ends, or the cut
  // knows nothing of the output.
  size_t nahled = kZadny;
  Predpona barvyNahledu;
};

// Of the `delka` bytes at `text`, for a terminal of `radku` rows after
// whose `presah` line ends nothing before them is left (0: no terminal is
// known, and nothing is looked at). `vystup`, what the cut knows where the
// bytes begin, becomes what it knows where they end.
Rez Vynechat(const char* text, size_t delka, size_t presah, size_t radku,
             Vystup& vystup);
