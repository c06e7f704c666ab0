// What the page's panel reads of the game (web/panel.js), through the web
// build's exports: each tier's odds for the generator this build uses and
// a crate's expected earnings, from the tier table; and the game's
// counters, each number as the final statement would write it now, with
// where the game's earnings stand among all games of as many crates. The
// page calls these while the game waits; each gives JSON in a buffer of
// its own, valid until the next call.
#include <emscripten.h>

#include <charconv>
#include <cstdio>
#include <numeric>

#include "generator.h"
#include "harmoniky.h"
#include "hra.h"
#include "penize.h"
#include "stesti.h"

namespace {

// What one harmonika of each tier is worth in cents, and in units of
// their greatest common divisor.
struct Hodnoty {
  int64_t centu[4];
  int64_t jednotek[4];
};
Hodnoty ZjistitHodnoty() {
  Hodnoty h{};
  int64_t spolecny = 0;
  for (int i = 0; i < 4; i++) {
    h.centu[i] = static_cast<int64_t>(kHarmoniky[i].hodnota * 100 + 0.5);
    spolecny = std::gcd(spolecny, h.centu[i]);
  }
  for (int i = 0; i < 4; i++)
    h.jednotek[i] = h.centu[i] / spolecny;
  return h;
}

// `cislo` divided by `jmenovatel`, rounded half up, with `desetin`
// decimals: "80.000034".
void Zlomek(char* kam, size_t mista, uint64_t cislo, uint64_t jmenovatel,
            int desetin) {
  uint64_t rad = 1;
  for (int i = 0; i < desetin; i++)
    rad *= 10;
  uint64_t hodnota = (2 * cislo * rad + jmenovatel) / (2 * jmenovatel);
  std::snprintf(kam, mista, "%llu.%0*llu",
                static_cast<unsigned long long>(hodnota / rad), desetin,
                static_cast<unsigned long long>(hodnota % rad));
}

// As the final statement writes money: %.2f.
void Castka(char* kam, size_t mista, double castka) {
  std::snprintf(kam, mista, "%.2f", castka);
}

}  // namespace

extern "C" {

// {"sance":["80.000034",...],"ocekavany":"0.6006","navratnost":"30.03"}:
// each tier's share of rand() % 10000 over every value rand() takes, in
// percent; a crate's expected earnings in euro, and their share of the
// price of a crate (kCenaBedny), in percent.
EMSCRIPTEN_KEEPALIVE const char* Sance() {
  static char json[256];
  uint64_t hodu[4];
  HodnotNaUroven(kHodnotRand, hodu);
  Hodnoty h = ZjistitHodnoty();
  // The sum of every value's worth, in cents: its mean is the expectation.
  uint64_t centu = 0;
  for (int i = 0; i < 4; i++)
    centu += hodu[i] * static_cast<uint64_t>(h.centu[i]);
  char sance[4][16], ocekavany[24], navratnost[24];
  for (int i = 0; i < 4; i++)
    Zlomek(sance[i], sizeof sance[i], hodu[i] * 100, kHodnotRand, 6);
  Zlomek(ocekavany, sizeof ocekavany, centu, kHodnotRand * 100, 4);
  Zlomek(navratnost, sizeof navratnost, centu * 100,
         kHodnotRand * 100 * static_cast<uint64_t>(kCenaBedny), 2);
  std::snprintf(json, sizeof json,
                "{\"sance\":[\"%s\",\"%s\",\"%s\",\"%s\"],\"ocekavany\":"
                "\"%s\",\"navratnost\":\"%s\"}",
                sance[0], sance[1], sance[2], sance[3], ocekavany, navratnost);
  return json;
}

// {"beden":N,"tah":N}: the crates opened in the game, and the harmonikas
// of this turn.
EMSCRIPTEN_KEEPALIVE const char* Stav() {
  static char json[64];
  int64_t tah =
      int64_t{pocetBezny} + pocetVzacny + pocetEpicky + pocetLegendarni;
  std::snprintf(json, sizeof json, "{\"beden\":%lld,\"tah\":%lld}",
                static_cast<long long>(pocetOtevrenychBeden),
                static_cast<long long>(tah));
  return json;
}

// {"beden":"N","cena":"N","vydelek":"0.00","vysledek":"0.00",
// "tahBeden":"N","tahVydelek":"0.00","stesti":N}: the game's numbers as
// the final statement writes them, this turn's crates and earnings, and
// the share of all games of as many crates with lower earnings, in whole
// percent (-1 before any crate).
EMSCRIPTEN_KEEPALIVE const char* Prehled() {
  static char json[1024];
  int64_t pocty[4] = {celkemPocetBezny, celkemPocetVzacny, celkemPocetEpicky,
                      celkemPocetLegendarni};
  int64_t cena = Cena(pocty[0], pocty[1], pocty[2], pocty[3]);
  float vydelek = Vydelek(pocty[0], pocty[1], pocty[2], pocty[3]);
  float tahVydelek =
      Vydelek(pocetBezny, pocetVzacny, pocetEpicky, pocetLegendarni);
  char vydelekText[400], vysledekText[400], tahText[400];
  Castka(vydelekText, sizeof vydelekText, vydelek);
  Castka(vysledekText, sizeof vysledekText, double{vydelek} - double(cena));
  Castka(tahText, sizeof tahText, tahVydelek);

  int stesti = -1;
  if (pocetOtevrenychBeden > 0) {
    uint64_t hodu[4];
    HodnotNaUroven(kHodnotRand, hodu);
    Hodnoty h = ZjistitHodnoty();
    double p[4];
    int64_t soucet = 0;
    for (int i = 0; i < 4; i++) {
      p[i] = static_cast<double>(hodu[i]) / static_cast<double>(kHodnotRand);
      soucet += pocty[i] * h.jednotek[i];
    }
    double podil = PodilNizsich(p, h.jednotek, pocetOtevrenychBeden, soucet);
    stesti = static_cast<int>(podil * 100 + 0.5);
  }
  int64_t tahBeden =
      int64_t{pocetBezny} + pocetVzacny + pocetEpicky + pocetLegendarni;
  std::snprintf(json, sizeof json,
                "{\"beden\":\"%lld\",\"cena\":\"%lld\",\"vydelek\":\"%s\","
                "\"vysledek\":\"%s\",\"tahBeden\":\"%lld\",\"tahVydelek\":"
                "\"%s\",\"stesti\":%d}",
                static_cast<long long>(pocetOtevrenychBeden),
                static_cast<long long>(cena), vydelekText, vysledekText,
                static_cast<long long>(tahBeden), tahText, stesti);
  return json;
}
}
