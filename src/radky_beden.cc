#include "radky_beden.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "konzole.h"
#include "radky_desitky.h"

// Chosen once, as the game starts.
static NapsatBeh* const napsatBeh = VybratNapsatBeh();

static void PripravitKonce(Radky& radky) {
  std::memset(radky.konce, 0, sizeof radky.konce);
  radky.triBloky = false;
  for (size_t cislice = 0; cislice < 10; cislice++) {
    for (size_t uroven = 0; uroven < 4; uroven++) {
      char* blok = radky.konce[cislice] + uroven * kBlok;
      char* kam = blok + radky.delka;
      *kam++ = static_cast<char>('0' + cislice);
      const char* slovo = radky.slova[uroven];
      kam = std::copy(radky.zaCislem,
                      radky.zaCislem + std::strlen(radky.zaCislem), kam);
      kam = std::copy(slovo, slovo + std::strlen(slovo), kam);
      *kam++ = '\n';
      uint64_t delka = static_cast<uint64_t>(kam - blok);
      std::memcpy(blok + kMistoDelky, &delka, sizeof delka);
      radky.triBloky |= delka > 32;
    }
  }
}

void NovaDesitka(Radky& radky) {
  char text[sizeof(Predpona)] = {};
  int64_t desitka = radky.dalsi / 10;
  size_t delka = 0;  // none for the crates 1 to 9
  if (desitka > 0)
    delka = static_cast<size_t>(
        std::to_chars(text, text + sizeof text, desitka).ptr - text);
  std::memcpy(&radky.predpona, text, sizeof radky.predpona);
  if (delka != radky.delka) {
    radky.delka = delka;
    PripravitKonce(radky);
    char jednotka[sizeof(Predpona)] = {};
    if (delka > 0)
      jednotka[delka - 1] = 1;
    std::memcpy(&radky.jednotka, jednotka, sizeof radky.jednotka);
  }
}

void OtevritBedny(const char* text, const char* const slova[4], int64_t od,
                  int64_t po, int64_t pocty[4]) {
  Radky radky;
  radky.zaCislem = text + 2;  // after the leading "%d"
  radky.slova = slova;
  radky.dalsi = od;
  radky.delka = SIZE_MAX;  // no count of digits: the endings are made anew
  NovaDesitka(radky);

  while (radky.dalsi <= po) {
    int64_t pocet = std::min(kBeh - radky.dalsi % 10, po - radky.dalsi + 1);
    uint16_t hody[kBeh];
    for (int64_t i = 0; i < pocet; i++)
      hody[i] = static_cast<uint16_t>(std::rand() % 10000);
    // No line is longer than kMistoDelky, and the last one copies at most
    // kBlok bytes, so this is room for the whole run.
    if (kVelikostVystupu - vystupObsazeno < static_cast<size_t>(pocet) * kBlok)
      Odeslat();
    char* kam = napsatBeh(radky, vystup + vystupObsazeno, hody, pocet, pocty);
    vystupObsazeno = static_cast<size_t>(kam - vystup);
  }
}
