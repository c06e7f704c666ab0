// glibc's generator computed in place a word at a time, as random_r
// computes it but with no call: a ring of 31 words, one addition a draw.
// For the count given on the command line, the tiers tallied, and nothing
// else: the plain way to take the call out of the rolls, beside the game's
// own generator (generator_vlastni).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  long long kolik = argc > 1 ? std::atoll(argv[1]) : 100000000;
  unsigned seminko = static_cast<unsigned>(std::time(nullptr));
  int64_t slovo = static_cast<int32_t>(seminko == 0 ? 1 : seminko);
  uint32_t r[31];
  r[0] = static_cast<uint32_t>(slovo);
  for (int i = 1; i < 31; i++) {
    slovo = 16807 * slovo % 2147483647;
    if (slovo < 0)
      slovo += 2147483647;
    r[i] = static_cast<uint32_t>(slovo);
  }
  int vpredu = 3, vzadu = 0;
  auto Dalsi = [&] {
    r[vpredu] += r[vzadu];
    uint32_t vysledek = r[vpredu] >> 1;
    vpredu = vpredu == 30 ? 0 : vpredu + 1;
    vzadu = vzadu == 30 ? 0 : vzadu + 1;
    return vysledek;
  };
  for (int i = 0; i < 310; i++)
    Dalsi();
  long long pocty[4] = {};
  for (long long n = 1; n <= kolik; n++) {
    uint32_t hod = Dalsi() % 10000;
    pocty[(hod > 7999) + (hod > 9574) + (hod > 9974)]++;
  }
  // So the loop is not optimised away.
  std::printf("%lld %lld %lld %lld\n", pocty[0], pocty[1], pocty[2], pocty[3]);
  return 0;
}
