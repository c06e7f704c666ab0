#include "penize.h"

#include <cmath>

#include "bity128.h"
#include "harmoniky.h"

int64_t Cena(int64_t bezne, int64_t vzacne, int64_t epicke,
             int64_t legendarni) {
  return kCenaBedny * bezne + kCenaBedny * vzacne + kCenaBedny * epicke +
         kCenaBedny * legendarni;
}

namespace {

// Every value of a tier is a whole number of 2^-kJednotka euro, and so is
// every product, sum and rounding of them: the money is held exactly as a
// whole number of these units.
constexpr uint64_t VJednotkach(double hodnota, int jednotka) {
  return static_cast<uint64_t>(hodnota * double(uint64_t{1} << jednotka));
}

constexpr bool VsechnyCele(int jednotka) {
  for (const Harmonika& harmonika : kHarmoniky)
    if (static_cast<double>(VJednotkach(harmonika.hodnota, jednotka)) !=
        harmonika.hodnota * double(uint64_t{1} << jednotka))
      return false;
  return true;
}
// The largest unit in which every value is whole: 2^-56 euro, 0.05's
// lowest bit set.
constexpr int NejvetsiJednotka() {
  int jednotka{};
  while (!VsechnyCele(jednotka))
    jednotka++;
  return jednotka;
}
constexpr int kJednotka = NejvetsiJednotka();

// All the values together take 62 bits of these units, so counts below
// 2^63 keep every total below 2^125: 128 bits hold it, its roundings
// included. A change of the values that needs more fails here.
constexpr int BituSouctuHodnot() {
  uint64_t soucet{};
  for (const Harmonika& harmonika : kHarmoniky)
    soucet += VJednotkach(harmonika.hodnota, kJednotka);
  int bitu{};
  for (; soucet != 0; soucet >>= 1)
    bitu++;
  return bitu;
}
static_assert(BituSouctuHodnot() == 62, "the values together in 62 bits");

// To `bitu` significant bits, to nearest, ties to even: just under half of
// the lowest bit kept is added, or just half where that bit is odd, and
// the bits below it are dropped.
Bity128 Zaokrouhlit(Bity128 x, int bitu) {
  int pryc = PocetBitu(x) - bitu;
  if (pryc <= 0)
    return x;
  Bity128 polovina = Dolni(pryc - 1);
  if (Bit(x, pryc))
    polovina = Soucet(polovina, {0, 1});
  Bity128 y = Soucet(x, polovina);
  Bity128 maska = Dolni(pryc);
  return {y.horni & ~maska.horni, y.dolni & ~maska.dolni};
}

}  // namespace

float Vydelek(int64_t bezne, int64_t vzacne, int64_t epicke,
              int64_t legendarni) {
  const int64_t pocty[] = {bezne, vzacne, epicke, legendarni};
  Bity128 soucet = {0, 0};
  // Each product and each sum to a 64-bit significand, then the sum to
  // single precision.
  for (int uroven = Bezna; uroven <= Legendarni; uroven++) {
    Bity128 clen = Soucin(static_cast<uint64_t>(pocty[uroven]),
                          VJednotkach(kHarmoniky[uroven].hodnota, kJednotka));
    soucet = Zaokrouhlit(Soucet(soucet, Zaokrouhlit(clen, 64)), 64);
    soucet = Zaokrouhlit(soucet, 24);
  }
  // At most 24 significant bits in all, so each half converts exactly, and
  // so does their sum.
  return std::ldexp(static_cast<float>(soucet.horni), 64 - kJednotka) +
         std::ldexp(static_cast<float>(soucet.dolni), -kJednotka);
}
