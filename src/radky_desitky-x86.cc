// Making crate lines on x86: with one 32-byte copy a line on processors
// that have AVX2, as most made since 2015 have, and with narrower copies on
// the rest: two of 16 bytes where the build may use SSE2 (every x86-64
// build), or as the compiler can in a 32-bit build that may not.
#include "radky_desitky.h"

static char* NapsatBehUzky(Radky& radky, char* kam, const uint16_t* hody,
                           int64_t pocet, int64_t pocty[4]) {
  return NapsatBeh(radky, kam, hody, pocet, pocty);
}

__attribute__((target("avx2"))) static char* NapsatBehAvx2(Radky& radky,
                                                           char* kam,
                                                           const uint16_t* hody,
                                                           int64_t pocet,
                                                           int64_t pocty[4]) {
  return NapsatBeh(radky, kam, hody, pocet, pocty);
}

ZpusobPsani* VybratZpusob(bool siroke) {
  if (siroke && __builtin_cpu_supports("avx2"))
    return NapsatBehAvx2;
  return NapsatBehUzky;
}
