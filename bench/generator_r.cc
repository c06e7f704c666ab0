// The C library's generator without rand()'s lock: the count read from the
// command line, the same seeding, one random_r call a crate, as the game
// drew before it computed the generator in place, and the tiers tallied,
// and nothing else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  long long kolik = argc > 1 ? std::atoll(argv[1]) : 100000000;
  static random_data stav;
  static int32_t pole[32];
  initstate_r(static_cast<unsigned>(std::time(nullptr)),
              reinterpret_cast<char*>(pole), sizeof pole, &stav);
  long long pocty[4] = {};
  for (long long n = 1; n <= kolik; n++) {
    int32_t hod;
    random_r(&stav, &hod);
    hod %= 10000;
    pocty[(hod > 7999) + (hod > 9574) + (hod > 9974)]++;
  }
  // So the loop is not optimised away.
  std::printf("%lld %lld %lld %lld\n", pocty[0], pocty[1], pocty[2], pocty[3]);
  return 0;
}
