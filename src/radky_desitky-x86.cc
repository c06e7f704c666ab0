// Making crate lines on x86: with one 32-byte copy a line on processors
// that have AVX2, as most made since 2015 have, and with two 16-byte
// copies (SSE2, which every x86-64 has) on the rest.
#include "radky_desitky.h"

static char* NapsatBehSse2(Radky& radky, char* kam, const uint16_t* hody,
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
  return NapsatBehSse2;
}
