#include "radky_beden.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "hody.h"
#include "konzole.h"
#include "radky_desitky.h"

// No line is longer than kMistoDelky, and the last one copies at most a
// compartment, so a run's lines need no more room than this.
constexpr size_t kMistoBehu = kBeh * kPrihradka;
static_assert(kNejdelsiRadek <= kMistoDelky,
              "a line must end before its length");
static_assert(kMistoBehu <= kVelikostVystupu, "a run must fit the buffer");

static void PripravitKonce(Radky& radky) {
  std::memset(radky.konce, 0, sizeof radky.konce);
  radky.dlouhe = false;
  for (size_t cislice = 0; cislice < 10; cislice++) {
    for (size_t uroven = 0; uroven < 4; uroven++) {
      char* prihradka = radky.konce[cislice] + uroven * kPrihradka;
      char* kam = prihradka + radky.cislic;
      *kam++ = static_cast<char>('0' + cislice);
      const char* slovo = radky.slova[uroven];
      kam = std::copy(radky.zaCislem,
                      radky.zaCislem + std::strlen(radky.zaCislem), kam);
      kam = std::copy(slovo, slovo + std::strlen(slovo), kam);
      *kam++ = '\n';
      uint64_t delka = static_cast<uint64_t>(kam - prihradka);
      std::memcpy(prihradka + kMistoDelky, &delka, sizeof delka);
      radky.dlouhe |= delka > sizeof(Predpona);
    }
  }
}

void NovaDesitka(Radky& radky) {
  char text[sizeof(Predpona)] = {};
  int64_t desitka = radky.dalsi / 10;
  size_t cislic = 0;  // none for the crates 1 to 9
  if (desitka > 0)
    cislic = static_cast<size_t>(
        std::to_chars(text, text + sizeof text, desitka).ptr - text);
  std::memcpy(&radky.predpona, text, sizeof radky.predpona);
  if (cislic != radky.cislic) {
    radky.cislic = cislic;
    PripravitKonce(radky);
    char jednotka[sizeof(Predpona)] = {};
    if (cislic > 0)
      jednotka[cislic - 1] = 1;
    std::memcpy(&radky.jednotka, jednotka, sizeof radky.jednotka);
  }
}

void OtevritBedny(const char* text, const char* const slova[4], int64_t od,
                  int64_t po, int64_t pocty[4], Kopie kopie) {
  if (!VejdouSeRadky(text, slova))
    std::abort();  // the endings would overrun their compartments
  ZpusobPsani* napsatBeh = VybratZpusob(kopie == Kopie::Siroka);
  Radky radky;
  radky.zaCislem = text + 2;  // after the leading "%d"
  radky.slova = slova;
  radky.dalsi = od;
  radky.cislic = SIZE_MAX;  // no count of digits: the endings are made anew
  NovaDesitka(radky);

  while (radky.dalsi <= po) {
    int64_t pocet = std::min(kBeh - radky.dalsi % 10, po - radky.dalsi + 1);
    uint16_t hody[kBeh];
    for (int64_t i = 0; i < pocet; i++)
      hody[i] = static_cast<uint16_t>(DalsiHod());
    char* zacatek = MistoVeVystupu(static_cast<size_t>(pocet) * kPrihradka);
    char* konec = napsatBeh(radky, zacatek, hody, pocet, pocty);
    Zapsano(static_cast<size_t>(konec - zacatek));
  }
}
