// The four tiers of harmonika, a row each: everything a tier is, for the
// screens, the crate lines and the money. Changing a tier is one edit here.
#pragma once

#include <cstdint>

#include "hra.h"
#include "tvar_poctu.h"

enum Uroven { Bezna, Vzacna, Epicka, Legendarni };

struct Harmonika {
  int nejvyssiHod;     // the highest roll of its band
  int barva;           // console attribute of its word and summary line
  const char* stitek;  // the intro's line for it
  const char* slovo;   // the word on a crate, its line end not included
  Tvary souhrn;        // the turn summary's line, "%d" the turn's count
  Tvary vypis;         // the final statement's row, "%d" the game's count
  double hodnota;      // what one is worth, in euro
  int32_t* pocet;      // received this turn
  int64_t* celkem;     // received in the whole game
};

// In the order of every list on screen. The bands follow one another: the
// rolls 8000 to 8074 and 9575 to 9674, which lay between the bands as first
// drawn, go to the band above, so that every crate gives one harmonika.
// clang-format off
inline constexpr Harmonika kHarmoniky[] = {
    {7999, 7, "1. Beznou", "bezna",
     {"%d beznou harmoniku\n", "%d bezne harmoniky\n", "%d beznych harmonik\n"},
     {"Beznou -> %d\n", "Bezne -> %d\n", "Beznych -> %d\n"},
     0.05, &pocetBezny, &celkemPocetBezny},
    {9574, 1, "2. Vzacnou", "vzacna",
     {"%d vzacnou harmoniku\n", "%d vzacne harmoniky\n", "%d vzacnych harmonik\n"},
     {"Vzacnou -> %d\n", "Vzacne -> %d\n", "Vzacnych -> %d\n"},
     1.75, &pocetVzacny, &celkemPocetVzacny},
    {9974, 5, "3. Epickou", "epicka",
     {"%d epickou harmoniku\n", "%d epicke harmoniky\n", "%d epickych harmonik\n"},
     {"Epickou -> %d\n", "Epicke -> %d\n", "Epickych -> %d\n"},
     4, &pocetEpicky, &celkemPocetEpicky},
    {9999, 6, "4. Legendarni", "legendarni!",
     {"%d legendarni harmoniku\n", "%d legendarni harmoniky\n", "%d legendarnich harmonik\n"},
     {"Legendarni -> %d\n", "Legendarni -> %d\n", "Legendarnich -> %d\n"},
     50, &pocetLegendarni, &celkemPocetLegendarni},
};
// clang-format on
static_assert(sizeof kHarmoniky / sizeof kHarmoniky[0] == Legendarni + 1,
              "a row for every tier");
static_assert(kHarmoniky[Bezna].nejvyssiHod < kHarmoniky[Vzacna].nejvyssiHod &&
                  kHarmoniky[Vzacna].nejvyssiHod <
                      kHarmoniky[Epicka].nejvyssiHod &&
                  kHarmoniky[Epicka].nejvyssiHod <
                      kHarmoniky[Legendarni].nejvyssiHod &&
                  kHarmoniky[Legendarni].nejvyssiHod == 9999,
              "the bands rise, and every roll from 0 to 9999 has one");

// The tier of a roll from 0 to 9999.
inline Uroven UrovenHodu(int hod) {
  // Counted, not branched on: one crate in five is not common, and a wrong
  // guess at a branch would cost more than the sum.
  return static_cast<Uroven>((hod > kHarmoniky[Bezna].nejvyssiHod) +
                             (hod > kHarmoniky[Vzacna].nejvyssiHod) +
                             (hod > kHarmoniky[Epicka].nejvyssiHod));
}
