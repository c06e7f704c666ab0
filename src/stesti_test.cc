#include "stesti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "harmoniky.h"

// Every value of a range counted once: the bands' widths where the range
// is a multiple of 10000, and one more for each roll below the remainder
// (glibc's 2^31 values, the Windows runtimes' 2^15) where it is not.
TEST(HodnotNaUroven, TheRollsOfEveryValue) {
  struct {
    uint64_t hodnot;
    uint64_t pocty[4];
  } pripady[] = {
      {10000, {8000, 1575, 400, 25}},
      {20000, {16000, 3150, 800, 50}},
      {32768, {26768, 4725, 1200, 75}},
      {uint64_t{1} << 31, {1717987648, 338228100, 85899200, 5368700}},
      {7999, {7999, 0, 0, 0}},
      {8001, {8000, 1, 0, 0}},
  };
  for (const auto& pripad : pripady) {
    uint64_t pocty[4];
    HodnotNaUroven(pripad.hodnot, pocty);
    uint64_t soucet = 0;
    for (int i = 0; i < 4; i++) {
      EXPECT_EQ(pocty[i], pripad.pocty[i]) << pripad.hodnot << ", tier " << i;
      soucet += pocty[i];
    }
    EXPECT_EQ(soucet, pripad.hodnot);
  }
}

namespace {

// The game's tiers as glibc's generator gives them, and their worth in
// units of 5 cents.
struct Urovne {
  double p[4];
  int64_t v[4] = {1, 35, 80, 1000};
  Urovne() {
    uint64_t pocty[4];
    HodnotNaUroven(uint64_t{1} << 31, pocty);
    for (int i = 0; i < 4; i++)
      p[i] = static_cast<double>(pocty[i]) / 2147483648.0;
  }
};

double Multinom(int n, const int k[4], const double p[4]) {
  double log = std::lgamma(n + 1.0);
  for (int i = 0; i < 4; i++)
    log += k[i] * std::log(p[i]) - std::lgamma(k[i] + 1.0);
  return std::exp(log);
}

}  // namespace

// Every game of up to 40 crates enumerated: for every sum a game can
// reach, and the sums between, the share below it is the enumeration's.
TEST(PodilNizsich, EveryGameOfFewCratesEnumerated) {
  Urovne u;
  for (int n : {0, 1, 2, 3, 7, 10, 25, 40}) {
    std::map<int64_t, double> rozdeleni;
    int k[4];
    for (k[3] = 0; k[3] <= n; k[3]++)
      for (k[2] = 0; k[2] <= n - k[3]; k[2]++)
        for (k[1] = 0; k[1] <= n - k[3] - k[2]; k[1]++) {
          k[0] = n - k[3] - k[2] - k[1];
          int64_t s = 0;
          for (int i = 0; i < 4; i++)
            s += k[i] * u.v[i];
          rozdeleni[s] += Multinom(n, k, u.p);
        }
    double pod = 0;
    for (auto [s, p] : rozdeleni) {
      for (int64_t kde : {s, s + 1}) {
        double ocekavany = kde == s ? pod : pod + p;
        EXPECT_NEAR(PodilNizsich(u.p, u.v, n, kde), ocekavany, 1e-9)
            << n << " crates, below " << kde;
      }
      pod += p;
    }
  }
}

// Past the exact sum, against the exact sum: every share from 1% to 99%
// within a tenth of a percentage point.
TEST(PodilNizsich, TheExpansionAgainstTheExactSum) {
  Urovne u;
  for (int64_t n : {kPresneDo + 1, int64_t{3000}, int64_t{6000}}) {
    double stred = 0, rozptyl = 0;
    for (int i = 0; i < 4; i++)
      stred += u.p[i] * double(u.v[i]);
    for (int i = 0; i < 4; i++)
      rozptyl += u.p[i] * (double(u.v[i]) - stred) * (double(u.v[i]) - stred);
    double sd = std::sqrt(rozptyl * double(n));
    int checked = 0;
    for (double z = -3; z <= 3.5; z += 0.25) {
      auto s = static_cast<int64_t>(stred * double(n) + z * sd);
      double presne = PodilNizsichPresne(u.p, u.v, n, s);
      if (presne < 0.01 || presne > 0.99)
        continue;
      checked++;
      EXPECT_NEAR(PodilNizsich(u.p, u.v, n, s), presne, 0.001)
          << n << " crates, below " << s;
    }
    EXPECT_GT(checked, 10) << n;
  }
}

// Games of many crates simulated, 100000 of each size, their counts drawn
// as a game draws them: each share within a percentage point of the
// simulated one, whose own spread is a sixth of that at the most.
TEST(PodilNizsich, ManyCratesAgainstSimulatedGames) {
  Urovne u;
  std::mt19937_64 nahoda(20261213);
  for (int64_t n :
       {int64_t{100000}, kNormalneOd - 1, kNormalneOd, int64_t{30000000000}}) {
    std::vector<int64_t> sumy;
    for (int hra = 0; hra < 100000; hra++) {
      // The tiers one by one: each takes its share of the crates left.
      int64_t zbyva = n, s = 0;
      double zbyvaP = 1;
      for (int i = 3; i > 0; i--) {
        std::binomial_distribution<int64_t> k(zbyva, u.p[i] / zbyvaP);
        int64_t pocet = k(nahoda);
        s += pocet * u.v[i];
        zbyva -= pocet;
        zbyvaP -= u.p[i];
      }
      sumy.push_back(s + zbyva * u.v[0]);
    }
    std::sort(sumy.begin(), sumy.end());
    for (double podil : {0.02, 0.1, 0.25, 0.5, 0.75, 0.9, 0.98}) {
      int64_t s = sumy[static_cast<size_t>(podil * double(sumy.size()))];
      double nasimulovany =
          double(std::lower_bound(sumy.begin(), sumy.end(), s) - sumy.begin()) /
          double(sumy.size());
      EXPECT_NEAR(PodilNizsich(u.p, u.v, n, s), nasimulovany, 0.01)
          << n << " crates, below " << s;
    }
  }
}
