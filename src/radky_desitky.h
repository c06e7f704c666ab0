// Making the lines of a run of crates: the innermost work of opening crates
// without colours (radky_beden.cc). radky_desitky.cc makes the pieces of
// the lines; a processor file builds the writing of them once for each way
// of copying its processor has (radky_desitky-x86.cc, -obecne.cc).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "harmoniky.h"

// The rolls of a run of crates are drawn before any of their lines is made,
// so that drawing and writing each keep to their own loop. A run ends with
// a ten of crate numbers, so the next one begins a new ten.
constexpr int64_t kBeh = 250;
// The tiers of a run are counted in 16 bits.
static_assert(kBeh <= UINT16_MAX, "a run too long for its counts");

// A crate line is its beginning (the text's colour, where colours are
// bytes among the text) and the number's leading digits (all but the last
// one), and then an ending: the last digit, the text after the number,
// the tier's colour and word, and the line end. The beginning stays the
// same for ten crates, so each line is it and one of forty ready endings,
// one for each last digit and tier.
//
// Each ending lies in a compartment of its own: its line with a zero byte
// for each byte of the beginning, so that the beginning goes over them
// with one OR, and the line's length in its last 8 bytes. A line is copied
// as the first 32 bytes of its compartment, or as the whole compartment
// once some line is longer than 32 bytes; what is copied past the line's
// end, the next line writes over.
constexpr size_t kPrihradka = 64;
constexpr size_t kMistoDelky = kPrihradka - sizeof(uint64_t);
// Where in its row a crate's ending lies, 0 to 3 compartments, is a byte.
static_assert(3 * kPrihradka <= UINT8_MAX, "an ending's place must fit a byte");

// A line's beginning as text in its low bytes, and zeros after it. It is
// counted up by adding a vector with 1 in the byte of the last leading
// digit: that byte alone grows, on either byte order, as it is below '9'.
typedef uint64_t Predpona __attribute__((vector_size(32)));
// The leading digits of a 10-digit number after a colour of this many bytes
// at most.
constexpr size_t kNejdelsiPredCislem = sizeof(Predpona) - 9;

// Where the lines of a turn have got to.
struct Radky {
  alignas(32) char konce[10][4 * kPrihradka];  // by last digit, then tier
  bool dlouhe;                // some line is longer than 32 bytes
  Predpona predpona;          // the beginning of this ten
  Predpona jednotka;          // adds one to the last leading digit
  size_t cislic;              // leading digits there are
  int64_t dalsi;              // the next crate's number
  const char* predCislem;     // before the number: the text's colour, or ""
  const char* zaCislem;       // the text after the number
  const char* predSlovem[4];  // before each tier's word: its colour, or ""
  const Harmonika* urovne;    // whose words end the lines
  const char* konecRadku;
};

// Makes the beginning of the ten that `dalsi` begins, and the endings anew
// when the number of digits has changed. The line's pieces must fit its
// compartment (DelkaRadku) and the beginning its vector.
void NovaDesitka(Radky& radky);

// The longest line of a 10-digit number that `radky` makes.
size_t DelkaRadku(const Radky& radky);

// Writes at `kam` the lines of the `pocet` crates (kBeh at most) whose
// rolls are `hody`, adds them to `pocty` by tier, and returns where the
// next line goes.
typedef char* ZpusobPsani(Radky& radky, char* kam, const uint16_t* hody,
                          int64_t pocet, int64_t pocty[4]);

// The way of writing with the widest copies the processor has, or with
// the narrower ones of every processor of its kind where `siroke` is
// false (radky_desitky-x86.cc tells which those are).
ZpusobPsani* VybratZpusob(bool siroke);

namespace {

inline __attribute__((always_inline)) char* KopirovatRadek(
    char* kam, const Predpona& predpona, const char* prihradka, bool dlouhe) {
  Predpona zacatek;
  std::memcpy(&zacatek, prihradka, sizeof zacatek);
  zacatek |= predpona;
  std::memcpy(kam, &zacatek, sizeof zacatek);
  if (dlouhe)
    std::memcpy(kam + sizeof zacatek, prihradka + sizeof zacatek,
                kPrihradka - sizeof zacatek);
  uint64_t delka;
  std::memcpy(&delka, prihradka + kMistoDelky, sizeof delka);
  return kam + delka;
}

// The lines of one ten, or of its crates from the last digit `prvni` on.
template <bool kDlouhe>
inline __attribute__((always_inline)) char* NapsatDesitku(
    char* kam, const Predpona& predpona, const char (*konce)[4 * kPrihradka],
    const uint8_t* mista, int prvni, int pocet) {
  if (pocet == 10) {
    // A whole ten, nearly always: unrolled, every row is known in advance.
#pragma GCC unroll 10
    for (int i = 0; i < 10; i++)
      kam = KopirovatRadek(kam, predpona, konce[i] + mista[i], kDlouhe);
    return kam;
  }
  for (int i = 0; i < pocet; i++)
    kam = KopirovatRadek(kam, predpona, konce[prvni + i] + mista[i], kDlouhe);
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
    uint16_t beznou = hody[i] > kHarmoniky[Bezna].nejvyssiHod;
    uint16_t vzacnou = hody[i] > kHarmoniky[Vzacna].nejvyssiHod;
    uint16_t epickou = hody[i] > kHarmoniky[Epicka].nejvyssiHod;
    mista[i] = static_cast<uint8_t>((beznou + vzacnou + epickou) * kPrihradka);
    nadBeznou = static_cast<uint16_t>(nadBeznou + beznou);
    nadVzacnou = static_cast<uint16_t>(nadVzacnou + vzacnou);
    nadEpickou = static_cast<uint16_t>(nadEpickou + epickou);
  }
  pocty[Bezna] += pocet - nadBeznou;
  pocty[Vzacna] += nadBeznou - nadVzacnou;
  pocty[Epicka] += nadVzacnou - nadEpickou;
  pocty[Legendarni] += nadEpickou;
}

// The lines of the crates that `mista` begins, ten by ten, until there are
// `pocet` or the number gains a digit and its lines need the other way of
// copying. What changes is kept in locals here: the lines are written
// through char pointers, which may point anywhere, so `radky` would be
// read again after every line.
template <bool kDlouhe>
inline __attribute__((always_inline)) char* NapsatDesitkyDoZmenyDelky(
    Radky& radky, char* kam, const uint8_t* mista, int64_t pocet) {
  Predpona predpona = radky.predpona;
  Predpona jednotka = radky.jednotka;
  int64_t dalsi = radky.dalsi;
  for (int64_t i = 0; i < pocet;) {
    int prvni = static_cast<int>(dalsi % 10);
    int vDesitce =
        static_cast<int>(pocet - i < 10 - prvni ? pocet - i : 10 - prvni);
    kam = NapsatDesitku<kDlouhe>(kam, predpona, radky.konce, mista + i, prvni,
                                 vDesitce);
    i += vDesitce;
    dalsi += vDesitce;
    if (dalsi % 10 != 0)
      continue;
    // The next ten counts up the last leading digit, unless that digit
    // passes 9 (at each hundred, carrying into the digits before it) or
    // there is none yet (after crate 9): then the digits are made anew.
    if (radky.cislic > 0 && dalsi % 100 != 0) {
      predpona += jednotka;
    } else {
      radky.dalsi = dalsi;
      NovaDesitka(radky);
      predpona = radky.predpona;
      jednotka = radky.jednotka;
      if (radky.dlouhe != kDlouhe)
        break;
    }
  }
  radky.predpona = predpona;
  radky.dalsi = dalsi;
  return kam;
}

// The whole of a ZpusobPsani, for each processor file to build as it needs.
inline __attribute__((always_inline)) char* NapsatBeh(Radky& radky, char* kam,
                                                      const uint16_t* hody,
                                                      int64_t pocet,
                                                      int64_t pocty[4]) {
  uint8_t mista[kBeh];
  Roztridit(hody, pocet, mista, pocty);
  for (int64_t hotovo = 0; hotovo < pocet;) {
    int64_t predtim = radky.dalsi;
    kam = radky.dlouhe ? NapsatDesitkyDoZmenyDelky<true>(
                             radky, kam, mista + hotovo, pocet - hotovo)
                       : NapsatDesitkyDoZmenyDelky<false>(
                             radky, kam, mista + hotovo, pocet - hotovo);
    hotovo += radky.dalsi - predtim;
  }
  return kam;
}

}  // namespace
