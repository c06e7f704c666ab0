// glibc's rand(): an additive feedback generator over 31 words,
//   r[i] = r[i-31] + r[i-3]  (mod 2^32),
// each draw r[i] >> 1. Its words are seeded by a Lehmer generator and its
// first 310 draws are thrown away.
#include <cstring>

#include "generator.h"

const uint64_t kHodnotRand = uint64_t{1} << 31;  // each draw a word >> 1

// Three draws a step: r[i] needs r[i-3], so three run side by side.
static_assert(kBlok % 3 == 0, "a block of whole steps");

// The last 31 words, then room for a block of new ones.
static uint32_t r[31 + kBlok];

// Fills the room after the last 31 words.
static void Generovat() {
  uint32_t a = r[28], b = r[29], c = r[30];
  for (size_t i = 31; i < 31 + kBlok; i += 3) {
    a += r[i - 31];
    b += r[i - 30];
    c += r[i - 29];
    r[i] = a;
    r[i + 1] = b;
    r[i + 2] = c;
  }
}

void ZasetGenerator(unsigned seminko) {
  // r[0] to r[30]: the seed read as a signed 32-bit number, 0 taken as 1,
  // and each next word 16807 times the last modulo 2^31 - 1, from 0 to
  // 2^31 - 2. r[31] to r[33] repeat the first three, and the draws r[34]
  // to r[343] are thrown away.
  uint32_t s[344];
  int64_t slovo = static_cast<int32_t>(seminko == 0 ? 1 : seminko);
  s[0] = static_cast<uint32_t>(slovo);
  for (int i = 1; i < 31; i++) {
    slovo = 16807 * slovo % 2147483647;
    if (slovo < 0)
      slovo += 2147483647;
    s[i] = static_cast<uint32_t>(slovo);
  }
  for (int i = 31; i < 344; i++)
    s[i] = i < 34 ? s[i - 31] : s[i - 31] + s[i - 3];
  std::memcpy(r, s + 344 - 31, 31 * sizeof r[0]);
}

void BlokHodu(uint16_t* kam) {
  Generovat();
  for (size_t i = 0; i < kBlok; i++)
    kam[i] = static_cast<uint16_t>((r[31 + i] >> 1) % 10000);
  std::memmove(r, r + kBlok, 31 * sizeof r[0]);
}
