// The Windows C runtimes' rand() (msvcrt and the UCRT alike): a linear
// congruential generator,
//   s = s * 214013 + 2531011  (mod 2^32),
// each draw the bits 16 to 30 of s, 0 to 32767.
#include <cstring>

#include "generator.h"

// Eight draws a step, in two vectors of four that a 16-byte register holds
// on every x86-64: each lane eight places on from the one before.
typedef uint32_t Stavy __attribute__((vector_size(4 * sizeof(uint32_t))));
typedef uint16_t Hody __attribute__((vector_size(4 * sizeof(uint16_t))));
static_assert(kBlok % 8 == 0, "a block of whole steps");

const uint64_t kHodnotRand = 32768;  // 15 bits a draw

constexpr uint32_t kNasobek = 214013, kPrirustek = 2531011;

// Eight steps at once: s * kNasobek8 + kPrirustek8.
constexpr uint32_t kNasobek8 = [] {
  uint32_t nasobek = 1;
  for (int i = 0; i < 8; i++)
    nasobek *= kNasobek;
  return nasobek;
}();
constexpr uint32_t kPrirustek8 = [] {
  uint32_t prirustek = 0;
  for (int i = 0; i < 8; i++)
    prirustek = prirustek * kNasobek + kPrirustek;
  return prirustek;
}();

// The states of the next eight draws.
static Stavy prvni, druhe;

void ZasetGenerator(unsigned seminko) {
  uint32_t stav = seminko;
  for (int i = 0; i < 8; i++) {
    stav = stav * kNasobek + kPrirustek;
    (i < 4 ? prvni : druhe)[i % 4] = stav;
  }
}

// The four rolls of four states. Fifteen bits of each state fit sixteen,
// where the remainder costs less. (Written out rather than returned: a
// 32-bit build without MMX would pass an 8-byte vector another way.)
static void NapsatHody(Stavy stavy, uint16_t* kam) {
  Hody hody =
      static_cast<Hody>(__builtin_convertvector(stavy >> 16, Hody) & 0x7fff) %
      10000;
  std::memcpy(kam, &hody, sizeof hody);
}

void BlokHodu(uint16_t* kam) {
  Stavy a = prvni, b = druhe;
  for (size_t i = 0; i < kBlok; i += 8) {
    NapsatHody(a, kam + i);
    NapsatHody(b, kam + i + 4);
    a = a * kNasobek8 + kPrirustek8;
    b = b * kNasobek8 + kPrirustek8;
  }
  prvni = a;
  druhe = b;
}
