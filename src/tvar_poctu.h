// Czech wording of a count: the form of a noun depends on how many there are.
#pragma once

#include <cstdint>

// The three forms of a text that counts something.
struct Tvary {
  const char* jedna;       // 1
  const char* dveAzCtyri;  // 2 to 4
  const char* petAVice;    // 5 and more
};

// The form for `pocet`. A count of 0 has no form: its line is left out.
inline const char* TvarPoctu(int64_t pocet, const Tvary& tvary) {
  if (pocet == 1)
    return tvary.jedna;
  if (pocet <= 4)
    return tvary.dveAzCtyri;
  return tvary.petAVice;
}
