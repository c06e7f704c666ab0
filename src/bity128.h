// Whole numbers of 128 bits, in two halves, for the money's exact sums: not
// every compiler and processor has a 128-bit integer of its own.
#pragma once

#include <cstdint>

struct Bity128 {
  uint64_t horni, dolni;
};

inline bool operator==(Bity128 a, Bity128 b) {
  return a.horni == b.horni && a.dolni == b.dolni;
}

// The whole product of two 64-bit numbers.
Bity128 Soucin(uint64_t a, uint64_t b);

// The sum, modulo 2^128.
Bity128 Soucet(Bity128 a, Bity128 b);

// The lowest k bits set, 2^k - 1, for k from 0 to 127.
Bity128 Dolni(int k);

// Bit i, from 0 to 127.
bool Bit(Bity128 a, int i);

// How many bits it takes: the place of the highest bit set, plus one.
int PocetBitu(Bity128 a);
