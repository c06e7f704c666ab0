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
