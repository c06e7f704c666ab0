// What of the game's output the page's terminal would only throw away. The
// terminal keeps its screen and its scrollback, and starts a line at each
// line end: the bytes before a point that enough line ends follow leave
// nothing behind there but their colours. Of a write with that many line
// ends, the page is given only what follows the point, after the colours
// in force there: a long turn costs the page what it can show, not every
// crate's line. Only the game's own sequences (SGR colours, the cursor
// home, erasing) may be left out; once anything else has come, nothing is.
#pragma once

#include <cstddef>

// The colours of the game's output where it has got to.
struct Barvy {
  int popredi = -1;  // the SGR parameter that set it, -1 for the default
  int pozadi = -1;
  bool znam = true;  // false for good once anything else has come
};

// The longest sequence that gives a colour state anew.
constexpr size_t kNejdelsiPredpona = sizeof "\x1b[0;107;107m" - 1;

// Of the `delka` bytes at `text`, for a terminal after whose `presah` line
// ends nothing before them is left (0: none is known, nothing is left out
// and nothing looked at): returns how many bytes at the start may be left out,
// and where they are, writes at `predpona` the sequence that gives the colours
// in force after them and sets `delkaPredpony`. `barvy`, the colours where
// `text` begins, become those where it ends.
size_t Vynechat(const char* text, size_t delka, size_t presah, Barvy& barvy,
                char* predpona, size_t& delkaPredpony);
