#include "hody.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "generator.h"

// Rolls drawn but not yet handed out: the generators work a block at a time.
static uint16_t zasoba[kBlok];
static size_t vydano;

// The game's own generator gave other rolls than the C library's rand() for
// the seed: the game runs against another C library than it was built for.
static bool zKnihovny;

static void BlokZKnihovny(uint16_t* kam) {
  for (size_t i = 0; i < kBlok; i++)
    kam[i] = static_cast<uint16_t>(std::rand() % 10000);
}

void ZasetHody(unsigned seminko) {
  // A block is enough to tell one generator from another.
  uint16_t vlastni[kBlok], knihovny[kBlok];
  ZasetGenerator(seminko);
  BlokHodu(vlastni);
  std::srand(seminko);
  BlokZKnihovny(knihovny);
  zKnihovny = std::memcmp(vlastni, knihovny, sizeof vlastni) != 0;

  ZasetGenerator(seminko);
  std::srand(seminko);
  vydano = kBlok;
}

void DalsiHody(uint16_t* kam, size_t pocet) {
  while (pocet > 0) {
    if (vydano == kBlok) {
      if (zKnihovny)
        BlokZKnihovny(zasoba);
      else
        BlokHodu(zasoba);
      vydano = 0;
    }
    size_t kolik = std::min(pocet, kBlok - vydano);
    std::memcpy(kam, zasoba + vydano, kolik * sizeof *kam);
    vydano += kolik;
    kam += kolik;
    pocet -= kolik;
  }
}
