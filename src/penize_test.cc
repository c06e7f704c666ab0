#include "penize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

static std::string DveMista(double castka) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", castka);
  return text;
}

TEST(Penize, WorkedExamples) {
  struct {
    int64_t bezne, vzacne, epicke, legendarni;
    int64_t cena;
    std::string vydelek, netto;
  } pripady[] = {
      {8, 1, 1, 0, 20, "6.15", "-13.85"},
      {0, 0, 0, 1, 2, "50.00", "48.00"},
      {10, 0, 0, 0, 20, "0.50", "-19.50"},
      {1, 1, 1, 1, 8, "55.80", "47.80"},
      // Single precision shows in the second decimal: the exact product
      // 838860.95 is not a float, the nearest one prints as .94.
      {(1 << 24) + 3, 0, 0, 0, 2 * ((1 << 24) + 3), "838860.94",
       "-32715577.06"},
      // Rounded to double first the product would become 2^22 exactly.
      {5 * ((1 << 24) + 1), 0, 0, 0, 10 * ((1 << 24) + 1), "4194304.50",
       "-163577865.50"},
  };
  for (auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.bezne << " " << p.vzacne << " "
                                    << p.epicke << " " << p.legendarni);
    int64_t cena = Cena(p.bezne, p.vzacne, p.epicke, p.legendarni);
    float vydelek = Vydelek(p.bezne, p.vzacne, p.epicke, p.legendarni);
    EXPECT_EQ(cena, p.cena);
    EXPECT_EQ(DveMista(vydelek), p.vydelek);
    EXPECT_EQ(DveMista(double{vydelek} - double(cena)), p.netto);
  }
}

TEST(Penize, ExactValuesWhereDoubleRoundingWouldDiffer) {
  EXPECT_EQ(Vydelek((1 << 24) + 3, 0, 0, 0), 838860.9375f);
  EXPECT_EQ(Vydelek(5 * ((1 << 24) + 1), 0, 0, 0), 4194304.5f);
  // The double route the last case must not take.
  EXPECT_NE(static_cast<float>(5.0 * ((1 << 24) + 1) * 0.05), 4194304.5f);
}

TEST(Penize, TotalsPastThirtyTwoBitsDoNotOverflow) {
  int64_t velky = int64_t{1} << 40;
  EXPECT_EQ(Cena(velky, velky, velky, velky), int64_t{8} << 40);
  EXPECT_EQ(Vydelek(0, 0, velky, 0), 4.0f * 1099511627776.0f);
  EXPECT_EQ(Vydelek(0, 0, 0, velky), 50.0f * 1099511627776.0f);
}

// Totals of every magnitude, from a handful to 2^50.
static int64_t NahodnyPocet(std::mt19937_64& nahoda) {
  int bitu = static_cast<int>(nahoda() % 51);
  return static_cast<int64_t>(nahoda() & ((uint64_t{1} << bitu) - 1));
}

// What an x87 build does with the same sums: long double carries a 64-bit
// significand there, and each store to the float rounds once.
// Rounds to single precision for certain: on 32-bit x86 a float kept in an
// x87 register would otherwise keep its excess precision.
static float NaFloat(long double x) {
  volatile float zaokrouhleno = static_cast<float>(x);
  return zaokrouhleno;
}

static float VydelekX87(int64_t bezne, int64_t vzacne, int64_t epicke,
                        int64_t legendarni) {
  float vydelek = 0;
  vydelek = NaFloat(vydelek + static_cast<long double>(bezne) *
                                  static_cast<long double>(0.05));
  vydelek = NaFloat(vydelek + static_cast<long double>(vzacne) *
                                  static_cast<long double>(1.75));
  vydelek = NaFloat(vydelek + static_cast<long double>(epicke * 4));
  vydelek = NaFloat(vydelek + static_cast<long double>(legendarni * 50));
  return vydelek;
}

TEST(Penize, AgreesWithSixtyFourBitSignificandArithmetic) {
  if (std::numeric_limits<long double>::digits != 64)
    GTEST_SKIP() << "long double has no 64-bit significand here";
  std::mt19937_64 nahoda(2026);
  for (int i = 0; i < 200000; i++) {
    int64_t b = NahodnyPocet(nahoda), v = NahodnyPocet(nahoda),
            e = NahodnyPocet(nahoda), l = NahodnyPocet(nahoda);
    ASSERT_EQ(Vydelek(b, v, e, l), VydelekX87(b, v, e, l))
        << b << " " << v << " " << e << " " << l;
  }
}

TEST(Penize, AgreesNearTheSinglePrecisionHalfwayPoints) {
  if (std::numeric_limits<long double>::digits != 64)
    GTEST_SKIP() << "long double has no 64-bit significand here";
  // Around each power of two the float spacing changes and products land on
  // or near halfway points most often.
  for (int mocnina = 20; mocnina <= 40; mocnina++)
    for (int64_t d = -40; d <= 40; d++) {
      int64_t pocet = (int64_t{1} << mocnina) + d;
      ASSERT_EQ(Vydelek(pocet, 0, 0, 0), VydelekX87(pocet, 0, 0, 0)) << pocet;
      ASSERT_EQ(Vydelek(0, pocet, 0, 0), VydelekX87(0, pocet, 0, 0)) << pocet;
      ASSERT_EQ(Vydelek(pocet, pocet, 3, 1), VydelekX87(pocet, pocet, 3, 1))
          << pocet;
    }
}

// The same sums done another way, with no long double and no 128-bit
// words: every value is a whole number of 2^-64 euro (0.05's lowest bit set
// is 2^-56) held in as many 32-bit words as it needs, and rounded by bits.
namespace referencni {

using Cislo = std::vector<uint32_t>;  // lowest word first

Cislo ZCisla(uint64_t a) {
  return {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32)};
}

Cislo Krat(const Cislo& a, const Cislo& b) {
  Cislo c(a.size() + b.size() + 1, 0);
  for (size_t i = 0; i < a.size(); i++) {
    uint64_t prenos = 0;
    for (size_t j = 0; j < b.size(); j++) {
      uint64_t t = uint64_t{a[i]} * b[j] + c[i + j] + prenos;
      c[i + j] = static_cast<uint32_t>(t);
      prenos = t >> 32;
    }
    for (size_t k = i + b.size(); prenos != 0; k++) {
      uint64_t t = uint64_t{c[k]} + prenos;
      c[k] = static_cast<uint32_t>(t);
      prenos = t >> 32;
    }
  }
  return c;
}

Cislo Plus(Cislo a, const Cislo& b) {
  a.resize(std::max(a.size(), b.size()) + 1, 0);
  uint64_t prenos = 0;
  for (size_t i = 0; i < a.size(); i++) {
    uint64_t t = uint64_t{a[i]} + (i < b.size() ? b[i] : 0) + prenos;
    a[i] = static_cast<uint32_t>(t);
    prenos = t >> 32;
  }
  return a;
}

bool Bit(const Cislo& a, size_t i) {
  return i / 32 < a.size() && (a[i / 32] >> (i % 32) & 1);
}

// The number of the highest bit set, plus one.
size_t Bitu(const Cislo& a) {
  for (size_t i = a.size() * 32; i > 0; i--)
    if (Bit(a, i - 1))
      return i;
  return 0;
}

Cislo Zaokrouhlit(Cislo a, size_t bitu) {
  size_t vsech = Bitu(a);
  if (vsech <= bitu)
    return a;
  size_t pryc = vsech - bitu;  // the bits below the ones kept
  bool pul = Bit(a, pryc - 1), zbytek = false;
  for (size_t i = 0; i + 1 < pryc; i++)
    zbytek |= Bit(a, i);
  for (size_t i = 0; i < pryc; i++)
    a[i / 32] &= ~(uint32_t{1} << (i % 32));
  if (pul && (zbytek || Bit(a, pryc))) {
    Cislo jednotka(a.size(), 0);
    jednotka[pryc / 32] = uint32_t{1} << (pryc % 32);
    a = Plus(a, jednotka);
  }
  return a;
}

// count * value, in 2^-64 euro; `hodnota` is a double of at most 64
// places after the binary point, as 0.05 and 1.75 are.
Cislo Clen(int64_t pocet, double hodnota) {
  int exponent;
  double zlomek = std::frexp(hodnota, &exponent);
  auto mantisa = static_cast<uint64_t>(std::ldexp(zlomek, 53));
  Cislo c = Krat(ZCisla(static_cast<uint64_t>(pocet)), ZCisla(mantisa));
  Cislo posun(1 + static_cast<size_t>(64 + exponent - 53) / 32, 0);
  posun.back() = uint32_t{1} << ((64 + exponent - 53) % 32);
  return Krat(c, posun);
}

float Vydelek(int64_t bezne, int64_t vzacne, int64_t epicke,
              int64_t legendarni) {
  Cislo soucet = {0};
  for (Cislo clen : {Clen(bezne, 0.05), Clen(vzacne, 1.75), Clen(epicke, 4),
                     Clen(legendarni, 50)})
    soucet =
        Zaokrouhlit(Zaokrouhlit(Plus(soucet, Zaokrouhlit(clen, 64)), 64), 24);
  float vysledek = 0;
  for (size_t i = 0; i < soucet.size() * 32; i++)
    if (Bit(soucet, i))
      vysledek += std::ldexp(1.0f, static_cast<int>(i) - 64);
  return vysledek;
}

}  // namespace referencni

TEST(Penize, AgreesWithExactArithmeticDoneAnotherWay) {
  std::mt19937_64 nahoda(2027);
  for (int i = 0; i < 100000; i++) {
    int64_t b = NahodnyPocet(nahoda), v = NahodnyPocet(nahoda),
            e = NahodnyPocet(nahoda), l = NahodnyPocet(nahoda);
    ASSERT_EQ(Vydelek(b, v, e, l), referencni::Vydelek(b, v, e, l))
        << b << " " << v << " " << e << " " << l;
  }
  // Around each power of two the float spacing changes and products land on
  // or near halfway points most often; the largest totals a game can have.
  for (int mocnina = 20; mocnina <= 62; mocnina++)
    for (int64_t d = -40; d <= 40; d++) {
      int64_t pocet =
          mocnina == 62 && d > 0 ? INT64_MAX - d : (int64_t{1} << mocnina) + d;
      for (int64_t v : {int64_t{0}, pocet})
        ASSERT_EQ(Vydelek(pocet, v, 3, 1), referencni::Vydelek(pocet, v, 3, 1))
            << pocet;
      ASSERT_EQ(Vydelek(0, pocet, 0, 0), referencni::Vydelek(0, pocet, 0, 0))
          << pocet;
    }
}

// Sums within a 64-bit step of a point halfway between two floats, where
// rounding to 64 bits first decides which float the sum becomes: rounded
// exactly instead, the second would be 1152922466679521280, one float up.
// (Found by a search over such sums; no random total comes near.)
TEST(Penize, WhereTheSixtyFourBitRoundingDecides) {
  struct {
    int64_t bezne, vzacne;
    float vydelek;
  } pripady[] = {
      {90027794649579515, 0, 4501389598261248.0f},
      {1, 658812798834311168, 1152922329240567808.0f},
  };
  for (auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.bezne << " " << p.vzacne);
    EXPECT_EQ(Vydelek(p.bezne, p.vzacne, 0, 0), p.vydelek);
    EXPECT_EQ(referencni::Vydelek(p.bezne, p.vzacne, 0, 0), p.vydelek);
    if (std::numeric_limits<long double>::digits == 64) {
      EXPECT_EQ(VydelekX87(p.bezne, p.vzacne, 0, 0), p.vydelek);
    }
  }
}
