#include "hody.h"

#include <algorithm>
#include <cstring>

#include "generator.h"
#include "vzor.h"

// Rolls drawn but not yet handed out: the generators work a block at a time.
static uint16_t zasoba[kBlok];
static size_t vydano;

// The game's own generator gave other rolls than its reference for the
// seed: the game runs against another C library than it was built for.
static bool zVzoru;

void ZasetHody(unsigned seminko) {
  zVzoru = !ZasetSVzorem(seminko);
  vydano = kBlok;
}

void DalsiHody(uint16_t* kam, size_t pocet) {
  while (pocet > 0) {
    if (vydano == kBlok) {
      if (zVzoru)
        BlokVzoru(zasoba);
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
