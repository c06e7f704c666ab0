// Making crate lines on processors other than x86, copied as the compiler
// chooses for them: one way, however wide a copy is asked for.
#include "radky_desitky.h"

static char* NapsatBehObecne(Radky& radky, char* kam, const uint16_t* hody,
                             int64_t pocet, int64_t pocty[4]) {
  return NapsatBeh(radky, kam, hody, pocet, pocty);
}

ZpusobPsani* VybratZpusob(bool) { return NapsatBehObecne; }
