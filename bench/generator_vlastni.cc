// The floor: the C library's generator computed in place, as the game
// computes it (a block of rolls at a time), for the count given on the
// command line, the tiers tallied, and nothing else.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "generator.h"

int main(int argc, char** argv) {
  long long kolik = argc > 1 ? std::atoll(argv[1]) : 100000000;
  ZasetGenerator(static_cast<unsigned>(std::time(nullptr)));
  long long nad[3] = {};  // rolls above each band but the last
  for (long long hotovo = 0; hotovo < kolik; hotovo += kBlok) {
    uint16_t hody[kBlok];
    BlokHodu(hody);
    uint16_t beznou = 0, vzacnou = 0, epickou = 0;
    for (uint16_t hod : hody) {
      beznou = static_cast<uint16_t>(beznou + (hod > 7999));
      vzacnou = static_cast<uint16_t>(vzacnou + (hod > 9574));
      epickou = static_cast<uint16_t>(epickou + (hod > 9974));
    }
    nad[0] += beznou;
    nad[1] += vzacnou;
    nad[2] += epickou;
  }
  // So the loop is not optimised away.
  std::printf("%lld %lld %lld %lld\n", kolik - nad[0], nad[0] - nad[1],
              nad[1] - nad[2], nad[2]);
  return 0;
}
