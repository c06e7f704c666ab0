// The rolls where the C library is glibc. rand() takes a lock on every
// call, for threads this game does not have; random_r draws the same
// sequence from a state of the game's own, with no lock. A 128-byte state
// is the one rand() keeps (seeded the same way, 0 as 1), so the sequences
// are the same for every seed.
#include <cstdint>
#include <cstdlib>

#include "hody.h"

static random_data stav;
static int32_t pole[128 / sizeof(int32_t)];

void ZasetHody(unsigned seminko) {
  // initstate_r reads fields of the state it is given: they must be zero.
  stav = random_data{};
  initstate_r(seminko, reinterpret_cast<char*>(pole), sizeof pole, &stav);
}

int DalsiHod() {
  int32_t hod;
  random_r(&stav, &hod);
  return hod % 10000;
}
