// srand and rand of another C library, built as a shared library of its own
// for LD_PRELOAD (see jiny_rand.h).
#include "jiny_rand.h"

static unsigned stav = 1;

extern "C" void srand(unsigned seminko) noexcept { stav = seminko; }

extern "C" int rand() noexcept { return JinyRand(stav); }
