/*
 * Arithmetic on 128-bit values kept as two 64-bit halves: a full 64 × 64 product, a wrapping sum,
 * low-bit masks, single-bit tests and bit length.
 */
#include "bity128.h"

Bity128 Soucin(uint64_t a, uint64_t b) {
  uint64_t aH = a >> 32, aD = a & 0xffffffff;
  uint64_t bH = b >> 32, bD = b & 0xffffffff;
  uint64_t dd = aD * bD, dh = aD * bH, hd = aH * bD, hh = aH * bH;
  // The middle column of the four 32-bit partial products; each of its three terms is below 2^32,
  // so their sum fits in 64 bits and its top half is the carry into the high word.
  uint64_t stredni = (dd >> 32) + (dh & 0xffffffff) + (hd & 0xffffffff);
  return {hh + (dh >> 32) + (hd >> 32) + (stredni >> 32),
          (stredni << 32) | (dd & 0xffffffff)};
}

Bity128 Soucet(Bity128 a, Bity128 b) {
  uint64_t dolni = a.dolni + b.dolni;
  return {a.horni + b.horni + (dolni < a.dolni ? 1 : 0), dolni};
}

Bity128 Dolni(int k) {
  if (k < 64)
    return {0, (uint64_t{1} << k) - 1};
  // For k from 64 to 127 the low half is all ones and the high half holds k - 64 ones.
  return {(uint64_t{1} << (k & 63)) - 1, ~uint64_t{0}};
}

bool Bit(Bity128 a, int i) {
  return (i < 64 ? a.dolni >> i : a.horni >> (i & 63)) & 1;
}

int PocetBitu(Bity128 a) {
  int bitu = a.horni != 0 ? 64 : 0;
  for (uint64_t slovo = a.horni != 0 ? a.horni : a.dolni; slovo != 0;
       slovo >>= 1)
    bitu++;
  return bitu;
}
