#include "radky_beden.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "falesna_platforma.h"
#include "harmoniky.h"
#include "hody.h"
#include "konzole.h"

static constexpr const char* kSlova[] = {"bezna", "vzacna", "epicka",
                                         "legendarni!"};

// Turns that begin at 1, and stretches of the longest turn where the
// numbers gain a digit (the lines of ten digits are the first longer than
// 32 bytes) or end, each ended both ways: each gives
// the lines and counts that the same rolls give one crate at a time, and
// draws one roll a crate.
TEST(OtevritBedny, TheLinesAndCountsOfOneCrateAtATime) {
  struct {
    int64_t od, po;
  } useky[] = {{1, 1},
               {1, 9},
               {1, 10},
               {1, 2600},
               {1, 300000},  // every roll, the band edges among them
               {10, 10},
               {95, 105},
               {99999990, 100000011},
               {999999741, 1000000262},
               {2147483600, 2147483647},
               {2147483647, 2147483647}};
  bool hodVidet[10000] = {};
  for (const char* konecRadku : {"\n", "\r\n"}) {
    for (auto usek : useky) {
      SCOPED_TRACE(testing::Message()
                   << usek.od << " to " << usek.po << ", "
                   << std::strlen(konecRadku) << "-byte line ends");
      std::srand(static_cast<unsigned>(usek.od));
      std::string ocekavany;
      int64_t ocekavanePocty[4] = {};
      for (int64_t n = usek.od; n <= usek.po; n++) {
        int hod = std::rand() % 10000;
        hodVidet[hod] = true;
        Uroven uroven = UrovenHodu(hod);
        ocekavany +=
            std::to_string(n) + ". bedna -> " + kSlova[uroven] + konecRadku;
        ocekavanePocty[uroven]++;
      }
      int dalsiHod = std::rand() % 10000;

      falesnaObrazovka = {false, false, konecRadku};
      SpustitKonzoli();
      ZasetHody(static_cast<unsigned>(usek.od));
      int64_t pocty[4] = {1, 2, 3, 4};  // added to, not set
      OtevritBedny("%d. bedna -> ", 15, kHarmoniky, usek.od, usek.po, pocty);
      Odeslat();
      EXPECT_TRUE(FalesnyVystup() == ocekavany) << "the lines differ";
      for (int uroven = 0; uroven < 4; uroven++)
        EXPECT_EQ(pocty[uroven], ocekavanePocty[uroven] + uroven + 1)
            << "tier " << uroven;
      uint16_t hod;
      DalsiHody(&hod, 1);
      EXPECT_EQ(hod, dalsiHod) << "one roll a crate, no more";
    }
  }
  falesnaObrazovka = {false, false, "\n"};
  for (int hod :
       {0, 7999, 8000, 8074, 8075, 9574, 9575, 9674, 9675, 9974, 9975, 9999})
    EXPECT_TRUE(hodVidet[hod]) << "roll " << hod << " never came up";
}

// Where colours are bytes among the text, each line is the text's colour
// (but where it is in force already), the number and the text, the tier's
// colour and its word, as setting each colour before each piece of text
// gives them; and the tier's colour is in force after the last, and after
// each write the colour the console tells the platform is the colour of
// its last bytes. Where they are calls (a Windows console), the same a
// line at a time. Each line end, colours in force before and none, and
// the stretches where the number gains a digit.
TEST(OtevritBedny, ColouredLinesAsTheColoursSetOneAtATime) {
  struct {
    int64_t od, po;
  } useky[] = {{1, 1},
               {1, 2},
               {1, 6},  // crate 6 rare
               {1, 30000},
               {95, 105},
               {999999741, 1000000262},
               {2147483600, 2147483647}};
  for (bool volanim : {false, true}) {
    for (const char* konecRadku : {"\n", "\r\n"}) {
      for (int predtim : {-1, 15, 7}) {
        for (auto usek : useky) {
          SCOPED_TRACE(testing::Message()
                       << usek.od << " to " << usek.po << ", calls " << volanim
                       << ", " << std::strlen(konecRadku)
                       << "-byte line ends, colour before " << predtim);
          auto barva = [&](int b) {
            return volanim ? "[" + std::to_string(b) + "]"
                           : "<" + std::to_string(b) + ">";
          };
          std::srand(static_cast<unsigned>(usek.od));
          std::string ocekavany;
          if (predtim >= 0)
            ocekavany += barva(predtim);
          int vPlatnosti = predtim;
          int64_t ocekavanePocty[4] = {};
          for (int64_t n = usek.od; n <= usek.po; n++) {
            Uroven uroven = UrovenHodu(std::rand() % 10000);
            const Harmonika& h = kHarmoniky[uroven];
            if (vPlatnosti != 15)
              ocekavany += barva(15);
            ocekavany += std::to_string(n) + ". bedna -> " + barva(h.barva) +
                         h.slovo + konecRadku;
            vPlatnosti = h.barva;
            ocekavanePocty[uroven]++;
          }
          ocekavany += barva(15);  // the text's colour set again after

          falesnaObrazovka = {true, volanim, konecRadku};
          SpustitKonzoli();
          if (predtim >= 0)
            NastavitBarvu(predtim);
          ZasetHody(static_cast<unsigned>(usek.od));
          int64_t pocty[4] = {};
          OtevritBedny("%d. bedna -> ", 15, kHarmoniky, usek.od, usek.po,
                       pocty);
          NastavitBarvu(vPlatnosti);  // in force: writes nothing
          NastavitBarvu(15);
          Odeslat();
          std::string vystup = FalesnyVystup();
          EXPECT_TRUE(vystup == ocekavany) << "the lines differ";
          for (FalesnyZapis zapis : FalesneZapisy()) {
            if (volanim)
              break;  // the console has its colours at once
            size_t posledni = vystup.rfind('<', zapis.konec - 1);
            int barvaBajtu = posledni == std::string::npos
                                 ? -1
                                 : std::atoi(vystup.c_str() + posledni + 1);
            ASSERT_EQ(zapis.barva, barvaBajtu)
                << "after the write that ends at " << zapis.konec;
          }
          for (int uroven = 0; uroven < 4; uroven++)
            EXPECT_EQ(pocty[uroven], ocekavanePocty[uroven]) << uroven;
        }
      }
    }
  }
  falesnaObrazovka = {false, false, "\n"};
}

// The game's tiers, the legendary one with another word.
static constexpr std::array<Harmonika, 4> SeSlovem(const char* slovo) {
  std::array<Harmonika, 4> urovne = {kHarmoniky[0], kHarmoniky[1],
                                     kHarmoniky[2], kHarmoniky[3]};
  urovne[Legendarni].slovo = slovo;
  return urovne;
}

TEST(OtevritBedny, LinesThatFit) {
  // The longest number has 10 digits; with a line end of up to two bytes,
  // what follows it and the longest word may have 28 bytes together.
  static constexpr auto dlouhe = SeSlovem("12345678901234567");
  static constexpr auto delsi = SeSlovem("123456789012345678");
  static_assert(VejdouSeRadky("%d. bedna -> ", kHarmoniky), "");
  static_assert(VejdouSeRadky("%d. bedna -> ", dlouhe.data()), "");
  static_assert(!VejdouSeRadky("%d. bedna -> ", delsi.data()), "");
  static_assert(!VejdouSeRadky("bedna %d -> ", kHarmoniky), "the number first");

  // The longest that fits, at the longest numbers, with the longer line end.
  falesnaObrazovka = {false, false, "\r\n"};
  SpustitKonzoli();
  int64_t pocty[4] = {};
  ZasetHody(1);
  OtevritBedny("%d. bedna -> ", 15, dlouhe.data(), 999999990, 1000000010,
               pocty);
  Odeslat();
  falesnaObrazovka = {false, false, "\n"};
  std::srand(1);
  std::string ocekavany;
  for (int64_t n = 999999990; n <= 1000000010; n++)
    ocekavany += std::to_string(n) + ". bedna -> " +
                 dlouhe[UrovenHodu(std::rand() % 10000)].slovo + "\r\n";
  EXPECT_EQ(FalesnyVystup(), ocekavany);
  // The death test runs in a new process of its own, which an emulator
  // (the cross builds' tests) runs as it runs the test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(OtevritBedny("%d. bedna -> ", 15, delsi.data(), 1, 1, pocty),
               "");
}
