// The rolls of the crates: the C library's rand() % 10000, seeded once, as
// many at a time as the caller wants. The game's own copy of the library's
// generator (generator.h) draws them, unless the library at hand draws
// otherwise (vzor.h): the game never shows a sequence other than its
// rand().
#pragma once

#include <cstddef>
#include <cstdint>

// Seeds the rolls as srand(seminko) seeds rand().
void ZasetHody(unsigned seminko);

// The next `pocet` rolls, each from 0 to 9999: the next rand() % 10000.
void DalsiHody(uint16_t* kam, size_t pocet);
