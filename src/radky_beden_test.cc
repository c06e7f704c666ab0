#include "radky_beden.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "harmoniky.h"
#include "konzole.h"
#include "radky_desitky.h"

static const char* const kSlova[] = {"bezna", "vzacna", "epicka",
                                     "legendarni!"};

// What the game wrote since the last call.
static std::string Napsane() {
  std::string napsane(vystup, vystupObsazeno);
  vystupObsazeno = 0;
  return napsane;
}

// Turns that begin at 1, and stretches of the longest turn where the
// numbers gain a digit or end: each gives the lines and counts that the
// same rolls give one crate at a time.
TEST(OtevritBedny, TheLinesAndCountsOfOneCrateAtATime) {
  struct {
    int64_t od, po;
  } useky[] = {{1, 1},
               {1, 9},
               {1, 10},
               {1, 2600},
               {10, 10},
               {95, 105},
               {99999990, 100000011},
               {999999741, 1000000262},
               {2147483600, 2147483647},
               {2147483647, 2147483647}};
  for (auto usek : useky) {
    std::srand(static_cast<unsigned>(usek.od));
    std::string ocekavany;
    int64_t ocekavanePocty[4] = {};
    for (int64_t n = usek.od; n <= usek.po; n++) {
      Uroven uroven = UrovenHodu(std::rand() % 10000);
      ocekavany += std::to_string(n) + ". bedna -> " + kSlova[uroven] + "\n";
      ocekavanePocty[uroven]++;
    }
    int dalsiHod = std::rand();

    std::srand(static_cast<unsigned>(usek.od));
    int64_t pocty[4] = {1, 2, 3, 4};  // added to, not set
    OtevritBedny("%d. bedna -> ", kSlova, usek.od, usek.po, pocty);
    EXPECT_EQ(Napsane(), ocekavany) << usek.od << " to " << usek.po;
    for (int uroven = 0; uroven < 4; uroven++)
      EXPECT_EQ(pocty[uroven], ocekavanePocty[uroven] + uroven + 1)
          << usek.od << " to " << usek.po << ", tier " << uroven;
    EXPECT_EQ(std::rand(), dalsiHod) << "one roll a crate, no more";
  }
}

// The way of copying that processors without wider copies take, on rolls
// at every band edge, from crates whose lines need two blocks to those
// that need three.
TEST(OtevritBedny, PlainCopiesAtEveryBandEdge) {
  const uint16_t hody[] = {0,    7999, 8000, 8074, 8075, 9574,
                           9575, 9674, 9675, 9974, 9975, 9999};
  Radky radky;
  radky.zaCislem = ". bedna -> ";
  radky.slova = kSlova;
  radky.dalsi = 999999995;
  radky.delka = SIZE_MAX;
  NovaDesitka(radky);

  char napsane[sizeof hody / sizeof *hody * kBlok];
  int64_t pocty[4] = {};
  char* konec =
      NapsatBehZde(radky, napsane, hody, sizeof hody / sizeof *hody, pocty);

  std::string ocekavany;
  int64_t n = 999999995;
  for (uint16_t hod : hody)
    ocekavany +=
        std::to_string(n++) + ". bedna -> " + kSlova[UrovenHodu(hod)] + "\n";
  EXPECT_EQ(std::string(napsane, konec), ocekavany);
  EXPECT_EQ(radky.dalsi, n);
  EXPECT_EQ(pocty[Bezna], 2);
  EXPECT_EQ(pocty[Vzacna], 4);
  EXPECT_EQ(pocty[Epicka], 4);
  EXPECT_EQ(pocty[Legendarni], 2);
}
