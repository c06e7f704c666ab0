// Plays a whole game on arbitrary input bytes and checks what it wrote: the
// intro, every count screen, each crate line numbered in turn with one of
// the four words, turn summaries that count those lines, a final statement
// that sums all turns and prices them as the money computation does.
//
// The game stands on the fake platform: input comes from the fuzzer's
// bytes and output goes to a string, as a pipe would get it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "falesna_platforma.h"
#include "hody.h"
#include "hra.h"
#include "konzole.h"
#include "prepis.h"
#include "smycka.h"

// Every count the game can read is a run of digits, or the end of one when
// a pause has taken the digits before it; a game whose counts could add up
// past this many crates is skipped, only because it would take long.
static bool JeKratka(const uint8_t* data, size_t size) {
  int64_t beden = 0;
  for (size_t i = 0; i < size;) {
    size_t zacatek = i;
    while (i < size && data[i] >= '0' && data[i] <= '9')
      i++;
    if (i == zacatek) {
      i++;
      continue;
    }
    // The largest count the last ten digits of the run can give.
    int64_t cislo = 0;
    for (size_t j = i - std::min<size_t>(i - zacatek, 10); j < i; j++)
      cislo = cislo * 10 + (data[j] - '0');
    beden += cislo <= INT32_MAX ? cislo : cislo % 1000000000;
  }
  return beden <= 20000;
}

// A representative roll of the tier each crate line shows.
static int HodSlova(const std::string& slovo) {
  if (slovo == "bezna")
    return 0;
  if (slovo == "vzacna")
    return 8000;
  if (slovo == "epicka")
    return 9700;
  if (slovo == "legendarni!")
    return 9999;
  std::abort();  // no crate may show any other word
}

// Rebuilds the transcript a game of these screens must write, from the
// order of the screens and the words of the crates, and compares.
static void Zkontrolovat(const std::string& text) {
  std::deque<int> hody;
  Prepis ocekavany([&] {
    int hod = hody.front();
    hody.pop_front();
    return hod;
  });
  ocekavany.Uvod();

  size_t zacatek = text.find('\f');
  if (zacatek == std::string::npos)
    std::abort();
  int pruchodu = 0;
  while (zacatek != std::string::npos) {
    size_t konec = text.find('\f', zacatek + 1);
    std::string obrazovka = text.substr(zacatek, konec - zacatek);
    zacatek = konec;
    if (obrazovka.find("Kolik beden si prejet otevrit?") != std::string::npos) {
      pruchodu++;
      continue;
    }
    if (pruchodu > 0) {
      ocekavany.Zadani(pruchodu);
      pruchodu = 0;
    }
    if (obrazovka.find("Je to tu!\n") != std::string::npos) {
      int beden = 0;
      for (size_t radek = obrazovka.find(". bedna -> ");
           radek != std::string::npos;
           radek = obrazovka.find(". bedna -> ", radek + 1)) {
        size_t slovo = radek + std::strlen(". bedna -> ");
        hody.push_back(HodSlova(
            obrazovka.substr(slovo, obrazovka.find('\n', slovo) - slovo)));
        beden++;
      }
      ocekavany.Otevreni(beden);
      zacatek = text.find('\f', zacatek + 1);  // the turn summary: rebuilt
    } else {
      ocekavany.Konec();
    }
  }
  if (text != ocekavany.Text())
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!JeKratka(data, size))
    return -1;
  // Small reads, so that the game's reading across refills is exercised.
  FalesnyVstup(std::string(data, data + size), 7);
  SpustitKonzoli();
  ZasetHody(0);  // any seed: the check takes the rolls from the words
  celkemPocetBezny = celkemPocetVzacny = celkemPocetEpicky =
      celkemPocetLegendarni = 0;
  Hrat();
  UkoncitKonzoli();
  Zkontrolovat(FalesnyVystup());
  return 0;
}
