#include "hody.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

// The rolls are rand()'s, seed for seed: 0 and 1 (which glibc seeds
// alike), small seeds, seconds of the clock of today and of 2038, and the
// largest; over four million draws in all.
TEST(Hody, TheRollsOfSrandAndRand) {
  const unsigned seminka[] = {
      0,          1,          2,          3,          42,           1000,
      1765000000, 1765000001, 2147483647, 2147483648, UINT_MAX - 1, UINT_MAX};
  for (unsigned seminko : seminka) {
    ZasetHody(seminko);
    std::srand(seminko);
    for (int i = 0; i < 350000; i++)
      ASSERT_EQ(DalsiHod(), std::rand() % 10000)
          << "seed " << seminko << ", draw " << i;
  }
}

TEST(Hody, SeedingAgainStartsOver) {
  ZasetHody(7);
  int prvni[100];
  for (int& hod : prvni)
    hod = DalsiHod();
  ZasetHody(7);
  for (int hod : prvni)
    EXPECT_EQ(DalsiHod(), hod);
}
