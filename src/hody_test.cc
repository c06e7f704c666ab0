#include "hody.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "generator.h"

// 0 and 1 (which glibc seeds alike), small seeds, seeds that are negative
// as signed numbers, seconds of the clock of today and of 2038, and the
// largest.
static const unsigned kSeminka[] = {
    0,          1,          2,          3,          42,           1000,
    1765000000, 1765000001, 2147483647, 2147483648, UINT_MAX - 1, UINT_MAX};

// The game's own generator, block by block, is rand()'s, seed for seed:
// over four million draws in all.
TEST(Generator, TheBlocksOfSrandAndRand) {
  for (unsigned seminko : kSeminka) {
    ZasetGenerator(seminko);
    std::srand(seminko);
    uint16_t blok[kBlok];
    for (size_t i = 0; i < 1500; i++) {
      BlokHodu(blok);
      for (size_t j = 0; j < kBlok; j++)
        ASSERT_EQ(blok[j], std::rand() % 10000)
            << "seed " << seminko << ", draw " << i * kBlok + j;
    }
  }
}

// The rolls the game asks for, in runs of any length, across the blocks.
TEST(Hody, TheRollsOfSrandAndRandInRunsOfAnyLength) {
  const size_t delky[] = {1, 7, 239, 240, 241, 250, 1000, 3};
  for (unsigned seminko : kSeminka) {
    ZasetHody(seminko);
    std::srand(seminko);
    std::vector<uint16_t> hody(1000);
    for (int i = 0; i < 400; i++) {
      size_t delka = delky[static_cast<size_t>(i) % std::size(delky)];
      DalsiHody(hody.data(), delka);
      for (size_t j = 0; j < delka; j++)
        ASSERT_EQ(hody[j], std::rand() % 10000)
            << "seed " << seminko << ", run " << i << ", roll " << j;
    }
  }
}

TEST(Hody, SeedingAgainStartsOver) {
  ZasetHody(7);
  uint16_t prvni[300];
  DalsiHody(prvni, 100);
  DalsiHody(prvni + 100, 200);
  ZasetHody(7);
  uint16_t znovu[300];
  DalsiHody(znovu, 300);
  for (size_t i = 0; i < 300; i++)
    EXPECT_EQ(znovu[i], prvni[i]) << i;
}
