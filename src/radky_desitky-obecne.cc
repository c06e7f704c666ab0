// Making crate lines on processors other than x86, as the compiler makes
// it for them.
#include "radky_desitky.h"

static char* NapsatBehObecne(Radky& radky, char* kam, const uint16_t* hody,
                             int64_t pocet, int64_t pocty[4]) {
  return NapsatBehZde(radky, kam, hody, pocet, pocty);
}

NapsatBeh* VybratNapsatBeh() { return NapsatBehObecne; }
