/*
 * Checks the 128-bit arithmetic against a slower method built from 16-bit pieces. Random operands
 * lean toward the edges of the halves, and the mask, bit and length functions are checked for
 * every k.
 */
#include "bity128.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The same arithmetic done another way: 16-bit pieces, lowest first, each
// step in 32 bits.
std::vector<uint32_t> Kusy(Bity128 a) {
  std::vector<uint32_t> kusy;
  for (uint64_t slovo : {a.dolni, a.horni})
    for (int i = 0; i < 4; i++)
      kusy.push_back(static_cast<uint32_t>(slovo >> (16 * i) & 0xffff));
  return kusy;
}

Bity128 ZKusu(const std::vector<uint32_t>& kusy) {
  Bity128 a = {0, 0};
  for (size_t i = 0; i < 4; i++) {
    // The mask drops any carry left above 16 bits in a piece.
    a.dolni |= uint64_t{kusy[i] & 0xffff} << (16 * i);
    a.horni |= uint64_t{kusy[i + 4] & 0xffff} << (16 * i);
  }
  return a;
}

Bity128 SoucinJinak(uint64_t a, uint64_t b) {
  // Putting a in the low half makes pieces 0 to 3 hold it and pieces 4 to 7 zero; the piece loop
  // stops at i + j = 8, which loses nothing because the product fits in 128 bits.
  std::vector<uint32_t> x = Kusy({0, a}), y = Kusy({0, b}), z(8, 0);
  for (size_t i = 0; i < 4; i++) {
    uint32_t prenos = 0;
    for (size_t j = 0; i + j < 8; j++) {
      uint32_t t = (j < 4 ? x[i] * y[j] : 0) + z[i + j] + prenos;
      // Each piece below 2^16: the product below 2^32 - 2^17 + 1, with the
      // piece and the carry below 2^32.
      z[i + j] = t & 0xffff;
      prenos = t >> 16;
    }
  }
  return ZKusu(z);
}

Bity128 SoucetJinak(Bity128 a, Bity128 b) {
  std::vector<uint32_t> x = Kusy(a), y = Kusy(b);
  uint32_t prenos = 0;
  for (size_t i = 0; i < 8; i++) {
    uint32_t t = x[i] + y[i] + prenos;
    x[i] = t & 0xffff;
    prenos = t >> 16;
  }
  return ZKusu(x);
}

// Numbers of every length, and those at the edges of the halves.
uint64_t Cislo(std::mt19937_64& nahoda) {
  static const uint64_t kOkraje[] = {
      0, 1, 0xffffffff, 0x100000000, ~uint64_t{0}, 0x8000000000000000};
  // One operand in eight comes from the edge list, such as 2^32 - 1 and 2^32, where a carry
  // between halves is most likely.
  if (nahoda() % 8 == 0)
    return kOkraje[nahoda() % 6];
  int bitu = static_cast<int>(nahoda() % 65);
  // A length of 64 takes the whole draw, because shifting 1 left by 64 would be undefined.
  return bitu == 64 ? nahoda() : nahoda() & ((uint64_t{1} << bitu) - 1);
}

}  // namespace

TEST(Bity128, ProductAndSumAgreeWithPiecesOfSixteenBits) {
  std::mt19937_64 nahoda(128);
  for (int i = 0; i < 200000; i++) {
    uint64_t a = Cislo(nahoda), b = Cislo(nahoda);
    Bity128 soucin = Soucin(a, b);
    ASSERT_EQ(soucin, SoucinJinak(a, b)) << a << " * " << b;
    Bity128 c = {Cislo(nahoda), Cislo(nahoda)},
            d = {Cislo(nahoda), Cislo(nahoda)};
    ASSERT_EQ(Soucet(c, d), SoucetJinak(c, d))
        << c.horni << ":" << c.dolni << " + " << d.horni << ":" << d.dolni;
  }
}

TEST(Bity128, LowBitsBitsAndLength) {
  for (int k = 0; k < 128; k++) {
    Bity128 dolni = Dolni(k);
    EXPECT_EQ(PocetBitu(dolni), k);
    for (int i = 0; i < 128; i++)
      ASSERT_EQ(Bit(dolni, i), i < k) << k << " " << i;
    // 2^k alone: one bit, k + 1 long.
    Bity128 mocnina = Soucet(dolni, {0, 1});
    EXPECT_EQ(PocetBitu(mocnina), k + 1);
    for (int i = 0; i < 128; i++)
      ASSERT_EQ(Bit(mocnina, i), i == k) << k << " " << i;
  }
  EXPECT_EQ(PocetBitu({~uint64_t{0}, ~uint64_t{0}}), 128);
  // A high half of 1 is bit 64, so the length is 64 + 1 = 65.
  EXPECT_EQ(PocetBitu({1, 0}), 65);
  EXPECT_EQ(PocetBitu({0, 0}), 0);
}
