// The rolls where the C library is not glibc (the Windows C runtime among
// them): its own srand and rand, whose generator is the platform's.
#include <cstdlib>

#include "hody.h"

void ZasetHody(unsigned seminko) { std::srand(seminko); }

int DalsiHod() { return std::rand() % 10000; }
