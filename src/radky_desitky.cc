#include "radky_desitky.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>

static void PripravitKonce(Radky& radky) {
  std::memset(radky.konce, 0, sizeof radky.konce);
  radky.dlouhe = false;
  for (size_t cislice = 0; cislice < 10; cislice++) {
    for (size_t uroven = 0; uroven < 4; uroven++) {
      char* prihradka = radky.konce[cislice] + uroven * kPrihradka;
      char* kam = prihradka + std::strlen(radky.predCislem) + radky.cislic;
      *kam++ = static_cast<char>('0' + cislice);
      for (const char* kus : {radky.zaCislem, radky.predSlovem[uroven],
                              radky.urovne[uroven].slovo, radky.konecRadku})
        kam = std::copy(kus, kus + std::strlen(kus), kam);
      uint64_t delka = static_cast<uint64_t>(kam - prihradka);
      std::memcpy(prihradka + kMistoDelky, &delka, sizeof delka);
      radky.dlouhe |= delka > sizeof(Predpona);
    }
  }
}

void NovaDesitka(Radky& radky) {
  char text[sizeof(Predpona)] = {};
  size_t pred = std::strlen(radky.predCislem);
  std::memcpy(text, radky.predCislem, pred);
  int64_t desitka = radky.dalsi / 10;
  size_t cislic = 0;  // none for the crates 1 to 9
  if (desitka > 0)
    cislic = static_cast<size_t>(
        std::to_chars(text + pred, text + sizeof text, desitka).ptr - text -
        static_cast<ptrdiff_t>(pred));
  std::memcpy(&radky.predpona, text, sizeof radky.predpona);
  if (cislic != radky.cislic) {
    radky.cislic = cislic;
    PripravitKonce(radky);
    char jednotka[sizeof(Predpona)] = {};
    if (cislic > 0)
      jednotka[pred + cislic - 1] = 1;
    std::memcpy(&radky.jednotka, jednotka, sizeof radky.jednotka);
  }
}

size_t DelkaRadku(const Radky& radky) {
  size_t nejdelsi = 0;
  for (size_t uroven = 0; uroven < 4; uroven++)
    nejdelsi = std::max(nejdelsi, std::strlen(radky.predSlovem[uroven]) +
                                      std::strlen(radky.urovne[uroven].slovo));
  return std::strlen(radky.predCislem) + 10 + std::strlen(radky.zaCislem) +
         nejdelsi + std::strlen(radky.konecRadku);
}

// The beginning over a line's first bytes, and the next ten's beginning:
// half by half.
static inline Predpona Nebo(Predpona a, const Predpona& b) {
  a.pulky[0] |= b.pulky[0];
  a.pulky[1] |= b.pulky[1];
  return a;
}
static inline void Pricist(Predpona& a, const Predpona& b) {
  a.pulky[0] += b.pulky[0];
  a.pulky[1] += b.pulky[1];
}

static inline char* KopirovatRadek(char* kam, const Predpona& predpona,
                                   const char* prihradka, bool dlouhe) {
  Predpona zacatek;
  std::memcpy(&zacatek, prihradka, sizeof zacatek);
  zacatek = Nebo(zacatek, predpona);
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
static inline char* NapsatDesitku(char* kam, const Predpona& predpona,
                                  const char (*konce)[4 * kPrihradka],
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
static void Roztridit(const uint16_t* hody, int64_t pocet, uint8_t* mista,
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
static char* NapsatDesitkyDoZmenyDelky(Radky& radky, char* kam,
                                       const uint8_t* mista, int64_t pocet) {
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
      Pricist(predpona, jednotka);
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

char* NapsatBeh(Radky& radky, char* kam, const uint16_t* hody, int64_t pocet,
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
