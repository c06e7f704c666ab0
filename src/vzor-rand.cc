// The reference is the C library's own rand(), called: natively and on
// Windows, where the C library is the one the game's rolls must be.
#include <cstdlib>
#include <cstring>

#include "generator.h"
#include "vzor.h"

void BlokVzoru(uint16_t* kam) {
  for (size_t i = 0; i < kBlok; i++)
    kam[i] = static_cast<uint16_t>(std::rand() % 10000);
}

bool ZasetSVzorem(unsigned seminko) {
  // A block is enough to tell one generator from another.
  uint16_t vlastni[kBlok], vzoru[kBlok];
  ZasetGenerator(seminko);
  BlokHodu(vlastni);
  std::srand(seminko);
  BlokVzoru(vzoru);
  ZasetGenerator(seminko);
  std::srand(seminko);
  return std::memcmp(vlastni, vzoru, sizeof vlastni) == 0;
}
