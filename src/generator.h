// The C library's rand() computed in place, a block of rolls at a time: no
// call and no lock a roll, just the generator's arithmetic. Each build picks
// the file of its C library: generator-glibc.cc, generator-msvcrt.cc (the
// Windows C runtimes), or generator-knihovna.cc, which calls rand() itself.
#pragma once

#include <cstddef>
#include <cstdint>

// How many values rand() takes, 0 to kHodnotRand - 1: RAND_MAX + 1 of the C
// library whose generator this is.
extern const uint64_t kHodnotRand;

// Rolls a block: a multiple of every generator's stride (3 and 8).
constexpr size_t kBlok = 240;

// Seeds the generator as srand(seminko) seeds rand().
void ZasetGenerator(unsigned seminko);

// The next kBlok rolls: the next rand() % 10000 each.
void BlokHodu(uint16_t* kam);
