// Opening crates for output that shows no colours (a pipe, a file,
// /dev/null), where a turn of two billion crates should cost little more
// than the roll each crate must draw. The crates' lines are made many at
// once from ready pieces, not one text at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// A line is the crate's number, the text after its "%d" and its tier's
// word with a line end: a number of up to 10 digits and a line of up to
// this many bytes in all.
constexpr size_t kNejdelsiRadek = 40;

// Whether the lines of `text` and `slova` fit that, for a static_assert
// where the texts are.
constexpr bool VejdouSeRadky(const char* text, const char* const slova[4]) {
  using Znaky = std::char_traits<char>;
  if (text[0] != '%' || text[1] != 'd')
    return false;
  size_t nejdelsi = 0;
  for (int i = 0; i < 4; i++)
    nejdelsi = std::max(nejdelsi, Znaky::length(slova[i]));
  return 10 + Znaky::length(text + 2) + nejdelsi + 1 <= kNejdelsiRadek;
}

// How wide a line is copied: 16 bytes at a time (SSE2, which every x86-64
// has), or 32 at once where the processor has them (AVX2). Other
// processors copy as their compiler chooses, whichever is asked. The game
// copies as wide as the processor goes; the tests try each.
enum class Kopie { Uzka, Siroka };

// Opens the crates numbered `od` to `po` (1 to INT32_MAX): draws each
// crate's roll (DalsiHod) in turn, writes its line, and adds the crate to
// `pocty`, indexed by tier. The lines of `text` and `slova` must fit
// (VejdouSeRadky); the game ends at once where they do not.
void OtevritBedny(const char* text, const char* const slova[4], int64_t od,
                  int64_t po, int64_t pocty[4], Kopie kopie = Kopie::Siroka);
