// No reference but the game's own generator: the web build draws glibc's
// rolls, the Linux game's, whatever rand() its own C library has.
#include "generator.h"
#include "vzor.h"

void BlokVzoru(uint16_t* kam) { BlokHodu(kam); }

bool ZasetSVzorem(unsigned seminko) {
  ZasetGenerator(seminko);
  return true;
}
