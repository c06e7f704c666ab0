// What players and scripts really send: the game always ends, with status
// 0, and shows the screens the input asks for.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <random>

using namespace std::string_literals;

#include "prepis.h"
#include "spusteni.h"

static void OcekavatKonec(const Beh& beh) {
  ASSERT_TRUE(beh.vcas) << "the game did not end";
  EXPECT_EQ(beh.signal, 0);
  EXPECT_EQ(beh.stav, 0) << "standard error: " << beh.chyby;
}

TEST(NepratelskyVstup, NoInputAtAll) {
  Spusteni zavreny;
  zavreny.bezVstupu = true;
  Spusteni devNull;
  devNull.vstupZ = "/dev/null";
  for (const Spusteni& s : {zavreny, devNull}) {
    Beh beh = Spustit(s);
    OcekavatKonec(beh);
    EXPECT_EQ(beh.vystup,
              Ocekavany(beh, [](Prepis& p) { p.Zadani().Konec(); }));
  }
}

TEST(NepratelskyVstup, ControlBytes) {
  // NUL and the like are no number: after a negative count they are thrown
  // away with their line, at the first prompt they leave the count 0.
  std::string vstup = "\n-1\n\0\x01\x1b[A\x7f\n2\n\n\n\0"s;
  Beh beh = Spustit(vstup);
  OcekavatKonec(beh);
  EXPECT_EQ(beh.vystup, Ocekavany(beh, [](Prepis& p) {
              p.Zadani(3).Otevreni(2).Zadani().Konec();
            }));
}

TEST(NepratelskyVstup, TenMillionDigits) {
  // Too big for any count: the whole line is one entry, asked again.
  Beh velke = Spustit("\n" + std::string(10'000'000, '9') + "\n3\n\n\n0\n");
  OcekavatKonec(velke);
  EXPECT_EQ(velke.vystup, Ocekavany(velke, [](Prepis& p) {
              p.Zadani(2).Otevreni(3).Zadani().Konec();
            }));
  // Leading zeros add nothing: this is a count of 4.
  Beh nuly = Spustit("\n" + std::string(10'000'000, '0') + "4\n\n\n0\n");
  OcekavatKonec(nuly);
  EXPECT_EQ(nuly.vystup, Ocekavany(nuly, [](Prepis& p) {
              p.Zadani().Otevreni(4).Zadani().Konec();
            }));
}

TEST(NepratelskyVstup, LongLineOfLettersAfterANegative) {
  Beh beh = Spustit("\n-3\n" + std::string(10'000'000, 'x') + "\n1\n\n\n0\n");
  OcekavatKonec(beh);
  EXPECT_EQ(beh.vystup, Ocekavany(beh, [](Prepis& p) {
              p.Zadani(3).Otevreni(1).Zadani().Konec();
            }));
}

TEST(NepratelskyVstup, HundredThousandNegatives) {
  std::string vstup = "\n";
  for (int i = 0; i < 100'000; i++)
    vstup += "-1\n";
  Beh beh = Spustit(vstup);
  OcekavatKonec(beh);
  EXPECT_EQ(beh.vystup,
            Ocekavany(beh, [](Prepis& p) { p.Zadani(100'001).Konec(); }));
}

TEST(NepratelskyVstup, RandomBytes) {
  // Whatever the bytes, no two digits stand side by side, so each count is
  // at most 9 and the game is short; it must end once the input does.
  std::mt19937 nahoda(2026);
  for (int pokus = 0; pokus < 20; pokus++) {
    std::string vstup;
    for (int i = 0; i < 100'000; i++) {
      char znak = static_cast<char>(nahoda());
      vstup += znak >= '0' && znak <= '9' && !vstup.empty() &&
                       vstup.back() >= '0' && vstup.back() <= '9'
                   ? '\n'
                   : znak;
    }
    OcekavatKonec(Spustit(vstup));
  }
}

// The game asks for a pipe of 1 MiB, so that it and its reader work at
// once, but never makes a pipe smaller than its reader made it.
TEST(Roura, LargerButNeverSmaller) {
  Spusteni s;
  s.vstup = "\n10\n\n\n0\n\n";
  EXPECT_EQ(Spustit(s).velikostRoury, 1 << 20);

  // A pipe larger than 1 MiB, where the system allows one.
  std::ifstream nejvice("/proc/sys/fs/pipe-max-size");
  int velikost = 0;
  nejvice >> velikost;
  if (velikost <= 1 << 20)
    GTEST_SKIP() << "no pipe may be larger than 1 MiB here "
                    "(/proc/sys/fs/pipe-max-size)";
  s.velikostRoury = velikost;
  Beh beh = Spustit(s);
  ASSERT_TRUE(beh.vcas);
  EXPECT_EQ(beh.velikostRoury, velikost);
}
