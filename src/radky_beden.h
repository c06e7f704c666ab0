// Opening crates, where a turn of two billion crates should cost little
// more than the roll each crate must draw. The crates' lines are made many
// at once from ready pieces, not one text at a time: with their colours'
// bytes where colours are bytes among the text (a terminal), without where
// the output shows none (a pipe, a file, /dev/null). A Windows console,
// whose colours are calls, gets them a line at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "harmoniky.h"
#include "konzole.h"

// A line is the crate's number, the text after its "%d", its tier's word
// and the line end: a number of up to 10 digits and a line of up to this
// many bytes in all.
constexpr size_t kNejdelsiRadek = 40;

// Whether the lines of `text` and the words of `urovne` fit that with any
// line end, for a static_assert where the texts are.
constexpr bool VejdouSeRadky(const char* text, const Harmonika urovne[4]) {
  using Znaky = std::char_traits<char>;
  if (text[0] != '%' || text[1] != 'd')
    return false;
  size_t nejdelsi = 0;
  for (int i = 0; i < 4; i++)
    nejdelsi = std::max(nejdelsi, Znaky::length(urovne[i].slovo));
  return 10 + Znaky::length(text + 2) + nejdelsi + kNejdelsiKonecRadku <=
         kNejdelsiRadek;
}

// Opens the crates numbered `od` to `po` (1 to INT32_MAX): draws their
// rolls (DalsiHody) in turn, writes their lines with the console's line
// end, `text` in `barvaTextu` and each tier's word in its colour, and adds
// each crate to `pocty`, indexed by tier. The lines of `text` and `urovne`
// must fit (VejdouSeRadky); the game ends at once where they do not.
void OtevritBedny(const char* text, int barvaTextu, const Harmonika urovne[4],
                  int64_t od, int64_t po, int64_t pocty[4]);
