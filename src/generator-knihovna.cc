// Any other C library: its own srand and rand, a call a roll.
#include <cstdlib>

#include "generator.h"

const uint64_t kHodnotRand = uint64_t{RAND_MAX} + 1;

void ZasetGenerator(unsigned seminko) { std::srand(seminko); }

void BlokHodu(uint16_t* kam) {
  for (size_t i = 0; i < kBlok; i++)
    kam[i] = static_cast<uint16_t>(std::rand() % 10000);
}
