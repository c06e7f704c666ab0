// Making the lines of a run of crates: the innermost work of opening crates
// without colours (radky_beden.cc). It is built once as it is, and on x86
// once more for processors with 32-byte copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "harmoniky.h"

// The rolls of a run of crates are drawn before any of their lines is made.
// rand() takes a lock on every call, and a lock waits until everything
// written before it has left the processor: lines made between the calls
// would add their whole cost to every call. A run ends with a ten of crate
// numbers, so the next one begins a new ten.
constexpr int64_t kBeh = 250;

// A crate line is the number's leading digits (all but the last one) and
// then an ending: the last digit, the text after the number, the tier's
// word and the line end. The leading digits stay the same for ten crates,
// so each line is them and one of forty ready endings, one for each last
// digit and tier.
//
// Each ending has a block of its own. The block begins with a zero byte
// for each leading digit, so that the digits go over them with one OR, and
// keeps the length of the whole line from byte kMistoDelky. A line is
// copied as the first 32 bytes of its block, or all 48 when it may be
// longer; what is copied past its end, the next line writes over.
constexpr size_t kBlok = 48;
constexpr size_t kMistoDelky = 40;

// The leading digits as text in the low bytes, and zeros after it.
typedef uint64_t Predpona __attribute__((vector_size(32)));

// Where the lines of a turn have got to.
struct Radky {
  alignas(32) char konce[10][4 * kBlok];  // by last digit, then tier
  bool triBloky;                          // some line is over 32 bytes
  Predpona predpona;
  Predpona jednotka;  // adds one to the last leading digit
  size_t delka;       // of the leading digits
  int64_t dalsi;      // the next crate's number
  const char* zaCislem;
  const char* const* slova;
};

// The leading digits of the ten that `dalsi` begins, made anew after a last
// leading digit 9 (and the endings too, when the digits grow by one).
void NovaDesitka(Radky& radky);

// Writes at `kam` the lines of the crates whose `pocet` rolls (kBeh at
// most) are `hody`, adds them to `pocty` by tier, and returns where the
// next line goes.
typedef char* NapsatBeh(Radky& radky, char* kam, const uint16_t* hody,
                        int64_t pocet, int64_t pocty[4]);

// The best way of writing a run that this processor has.
NapsatBeh* VybratNapsatBeh();

namespace {

inline __attribute__((always_inline)) char* KopirovatRadek(
    char* kam, const Predpona& predpona, const char* blok, bool triBloky) {
  Predpona zacatek;
  std::memcpy(&zacatek, blok, sizeof zacatek);
  zacatek |= predpona;
  std::memcpy(kam, &zacatek, sizeof zacatek);
  if (triBloky)
    std::memcpy(kam + 32, blok + 32, 16);
  uint64_t delka;
  std::memcpy(&delka, blok + kMistoDelky, sizeof delka);
  return kam + delka;
}

template <bool kTriBloky>
inline __attribute__((always_inline)) char* NapsatDesitku(
    char* kam, const Predpona& predpona, const char (*konce)[4 * kBlok],
    const uint8_t* mista, int prvni, int pocet) {
  if (pocet == 10) {
    // A whole ten, nearly always: unrolled, every row is known in advance.
#pragma GCC unroll 10
    for (int i = 0; i < 10; i++)
      kam = KopirovatRadek(kam, predpona, konce[i] + mista[i], kTriBloky);
    return kam;
  }
  for (int i = 0; i < pocet; i++)
    kam = KopirovatRadek(kam, predpona, konce[prvni + i] + mista[i], kTriBloky);
  return kam;
}

// Sorts the rolls into tiers: the place of each crate's ending in its row,
// and the crates of each tier counted. The counts are of the crates above
// each band, in 16 bits, so that the compiler takes several rolls at once.
inline __attribute__((always_inline)) void Roztridit(const uint16_t* hody,
                                                     int64_t pocet,
                                                     uint8_t* mista,
                                                     int64_t pocty[4]) {
  uint16_t nadBeznou = 0, nadVzacnou = 0, nadEpickou = 0;
  for (int64_t i = 0; i < pocet; i++) {
    uint16_t beznou = hody[i] > kNejvyssiHod[Bezna];
    uint16_t vzacnou = hody[i] > kNejvyssiHod[Vzacna];
    uint16_t epickou = hody[i] > kNejvyssiHod[Epicka];
    mista[i] = static_cast<uint8_t>((beznou + vzacnou + epickou) * kBlok);
    nadBeznou = static_cast<uint16_t>(nadBeznou + beznou);
    nadVzacnou = static_cast<uint16_t>(nadVzacnou + vzacnou);
    nadEpickou = static_cast<uint16_t>(nadEpickou + epickou);
  }
  pocty[Bezna] += pocet - nadBeznou;
  pocty[Vzacna] += nadBeznou - nadVzacnou;
  pocty[Epicka] += nadVzacnou - nadEpickou;
  pocty[Legendarni] += nadEpickou;
}

// The lines of the tens that `mista` begins, until there are `pocet` or the
// lines need the other way of copying. What changes is kept in locals here:
// the lines are written through char pointers, which may point anywhere,
// so that `radky` would be read again after every line.
template <bool kTriBloky>
inline __attribute__((always_inline)) char* NapsatDesitky(Radky& radky,
                                                          char* kam,
                                                          const uint8_t* mista,
                                                          int64_t pocet) {
  Predpona predpona = radky.predpona;
  Predpona jednotka = radky.jednotka;
  int64_t dalsi = radky.dalsi;
  for (int64_t i = 0; i < pocet;) {
    int prvni = static_cast<int>(dalsi % 10);
    int vDesitce =
        static_cast<int>(pocet - i < 10 - prvni ? pocet - i : 10 - prvni);
    kam = NapsatDesitku<kTriBloky>(kam, predpona, radky.konce, mista + i, prvni,
                                   vDesitce);
    i += vDesitce;
    dalsi += vDesitce;
    if (dalsi % 10 != 0)
      continue;
    // The next ten: mostly only the last leading digit counts up.
    if (radky.delka > 0 && dalsi % 100 != 0) {
      predpona += jednotka;
    } else {
      radky.dalsi = dalsi;
      NovaDesitka(radky);
      predpona = radky.predpona;
      jednotka = radky.jednotka;
      if (radky.triBloky != kTriBloky)
        break;
    }
  }
  radky.predpona = predpona;
  radky.dalsi = dalsi;
  return kam;
}

// The whole of a NapsatBeh, for each processor file to build as it needs.
inline __attribute__((always_inline)) char* NapsatBehZde(Radky& radky,
                                                         char* kam,
                                                         const uint16_t* hody,
                                                         int64_t pocet,
                                                         int64_t pocty[4]) {
  uint8_t mista[kBeh];
  Roztridit(hody, pocet, mista, pocty);
  for (int64_t hotovo = 0; hotovo < pocet;) {
    int64_t predtim = radky.dalsi;
    kam =
        radky.triBloky
            ? NapsatDesitky<true>(radky, kam, mista + hotovo, pocet - hotovo)
            : NapsatDesitky<false>(radky, kam, mista + hotovo, pocet - hotovo);
    hotovo += radky.dalsi - predtim;
  }
  return kam;
}

}  // namespace
