#include "penize.h"

#include <cmath>
#include <utility>

#include "harmoniky.h"

int64_t Cena(int64_t bezne, int64_t vzacne, int64_t epicke,
             int64_t legendarni) {
  return 2 * bezne + 2 * vzacne + 2 * epicke + 2 * legendarni;
}

namespace {

// A whole number of 128 bits, in two halves: not every compiler and
// processor has one of its own.
struct Bity128 {
  uint64_t horni, dolni;
};

Bity128 Soucin(uint64_t a, uint64_t b) {
  uint64_t aH = a >> 32, aD = a & 0xffffffff;
  uint64_t bH = b >> 32, bD = b & 0xffffffff;
  uint64_t dd = aD * bD, dh = aD * bH, hd = aH * bD, hh = aH * bH;
  uint64_t stredni = (dd >> 32) + (dh & 0xffffffff) + (hd & 0xffffffff);
  return {hh + (dh >> 32) + (hd >> 32) + (stredni >> 32),
          (stredni << 32) | (dd & 0xffffffff)};
}

Bity128 Soucet(Bity128 a, Bity128 b) {
  uint64_t dolni = a.dolni + b.dolni;
  return {a.horni + b.horni + (dolni < a.dolni ? 1 : 0), dolni};
}

// Shifts by 0 to 127 places.
Bity128 Doleva(Bity128 a, int o) {
  if (o == 0)
    return a;
  if (o >= 64)
    return {a.dolni << (o - 64), 0};
  return {(a.horni << o) | (a.dolni >> (64 - o)), a.dolni << o};
}

Bity128 Doprava(Bity128 a, int o) {
  if (o == 0)
    return a;
  if (o >= 64)
    return {0, a.horni >> (o - 64)};
  return {a.horni >> o, (a.dolni >> o) | (a.horni << (64 - o))};
}

bool JeNula(Bity128 a) { return a.horni == 0 && a.dolni == 0; }

// Whether any of the lowest `kolik` bits (0 to 128) is set.
bool NejakyZDolnich(Bity128 a, int kolik) {
  if (kolik >= 128)
    return !JeNula(a);
  if (kolik >= 64)
    return a.dolni != 0 || (a.horni & ((uint64_t{1} << (kolik - 64)) - 1));
  return kolik > 0 && (a.dolni & ((uint64_t{1} << kolik) - 1));
}

int PocetBitu(Bity128 a) {
  int bitu = 0;
  for (; !JeNula(a); a = Doprava(a, 1))
    bitu++;
  return bitu;
}

// A non-negative binary number held exactly: m * 2^e.
struct Presne {
  Bity128 m;
  int e;
};

// To `bitu` significant bits, to nearest, ties to even.
Presne Zaokrouhlit(Presne x, int bitu) {
  int navic = PocetBitu(x.m) - bitu;
  if (navic <= 0)
    return x;
  Bity128 m = Doprava(x.m, navic);
  bool pulBit = (Doprava(x.m, navic - 1).dolni & 1) != 0;
  bool zbytek = NejakyZDolnich(x.m, navic - 1);
  if (pulBit && (zbytek || (m.dolni & 1)))
    m = Soucet(m, {0, 1});
  return {m, x.e + navic};
}

// The exact sum of two numbers of at most 64 bits each, or, where their
// exponents lie too far apart for 128 bits, the sum with the smaller one's
// lowest bits folded into one sticky bit far below any rounding we do.
Presne Secist(Presne a, Presne b) {
  if (JeNula(a.m))
    return b;
  if (JeNula(b.m))
    return a;
  if (a.e < b.e)
    std::swap(a, b);
  int rozdil = a.e - b.e;
  int posun = 126 - PocetBitu(a.m);
  if (rozdil <= posun)
    return {Soucet(Doleva(a.m, rozdil), b.m), b.e};
  int doprava = rozdil - posun;
  Bity128 mensi = doprava < 128 ? Doprava(b.m, doprava) : Bity128{0, 0};
  bool lepkavy = doprava >= 128 || NejakyZDolnich(b.m, doprava);
  Bity128 m = Soucet(Doleva(a.m, posun), mensi);
  m.dolni |= lepkavy ? 1 : 0;
  return {m, a.e - posun};
}

Presne Nasobek(int64_t pocet, double hodnota) {
  int exponent;
  double zlomek = std::frexp(hodnota, &exponent);
  auto mantisa = static_cast<uint64_t>(std::ldexp(zlomek, 53));
  return {Soucin(static_cast<uint64_t>(pocet), mantisa), exponent - 53};
}

// One step of the sum: the term and the sum each to 64 bits, then the sum
// once to single precision.
Presne Pricist(Presne soucet, Presne clen) {
  Presne vysledek = Zaokrouhlit(Secist(soucet, Zaokrouhlit(clen, 64)), 64);
  return Zaokrouhlit(vysledek, 24);
}

}  // namespace

float Vydelek(int64_t bezne, int64_t vzacne, int64_t epicke,
              int64_t legendarni) {
  const int64_t pocty[] = {bezne, vzacne, epicke, legendarni};
  Presne soucet = {{0, 0}, 0};
  for (int uroven = Bezna; uroven <= Legendarni; uroven++)
    soucet =
        Pricist(soucet, Nasobek(pocty[uroven], kHarmoniky[uroven].hodnota));
  // 24 significant bits, or 25 where rounding carried into a new top bit
  // (a power of two then, its lowest bit 0): the float holds either exactly.
  return std::ldexp(static_cast<float>(soucet.m.dolni), soucet.e);
}
