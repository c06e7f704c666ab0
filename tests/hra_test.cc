// The built game played on piped input, its whole transcript compared.
#include <gtest/gtest.h>

#include "jiny_rand.h"
#include "prepis.h"
#include "spusteni.h"

// Written out in full once, as a player sees it in a saved transcript: the
// intro, one count screen, the final statement of a game with no crates.
TEST(Hra, ZeroAtTheFirstPrompt) {
  Beh beh = Spustit("\n0\n\n\n");
  ASSERT_TRUE(beh.vcas);
  EXPECT_EQ(beh.stav, 0) << "standard error: " << beh.chyby;
  EXPECT_EQ(beh.vystup,
            "\n\n======TRUHLOVYPRASKOVAC!======\n\n"
            "Princip je jednoduchy.\n"
            "Zadate pocet otevrenych beden a ty se otevrou\n"
            "Podle vaseho stesti dostane jednu ze ctyr moznosti harmonik.\n"
            "1. Beznou\n2. Vzacnou\n3. Epickou\n4. Legendarni\n"
            "Taky se vam bude ukazovat kolik uz jste otevreli beden a kolik "
            "jste celkem utratili.\n"
            "No a to je vlastne vsechno.\n"
            "\n==============================\n\n"
            "Stisknete cokoliv pro pokracovani (ENTER)"
            "\f\n\n======TRUHLOVYPRASKOVAC!======\n\n"
            "Kolik beden si prejet otevrit? (0 - 2 miliardy): "
            "Pozn. Jedna bedna stoji 2 eura."
            "\n==============================\n\n"
            "Stisknete cokoliv pro pokracovani"
            "\f\n\n======TRUHLOVYPRASKOVAC!======\n\n"
            "Uzasna prace! Neotevreli jste ani jednu bednu a uz odchazite.\n"
            "\n==============================\n\n"
            "Stisknete cokoliv pro ukonceni");
}

// Each case: what the player types, and the screens the game must show for
// it. A pause takes one character, so after a count the line end is taken
// by the pause that follows it and each later pause needs a line of its own.
struct Pripad {
  const char* nazev;
  std::string vstup;
  std::function<void(Prepis&)> obrazovky;
};

static const Pripad kPripady[] = {
    {"ThreeTurns", "\n3\n\n\n1\n\n\n250\n\n\n0\n\n",
     [](Prepis& p) {
       p.Zadani().Otevreni(3).Zadani().Otevreni(1).Zadani().Otevreni(250);
       p.Zadani().Konec();
     }},
    {"NegativeThenThree", "\n-5\n3\n\n\n0\n\n",
     [](Prepis& p) { p.Zadani(2).Otevreni(3).Zadani().Konec(); }},
    {"ManyNegatives", "\n-1\n-2\n-2147483648\n-0\n",
     [](Prepis& p) { p.Zadani(4).Konec(); }},
    // The count stays 0 when no number is read: a word ends the game.
    {"WordAtThePrompt", "\nahoj\n", [](Prepis& p) { p.Zadani().Konec(); }},
    // After a negative entry the word's line is thrown away and asked again.
    {"WordAfterANegative", "\n-1\nahoj\n2\n\n\n0\n\n",
     [](Prepis& p) { p.Zadani(3).Otevreni(2).Zadani().Konec(); }},
    // A number outside the signed 32-bit range is no count a player can
    // have: asked again.
    {"OutOfRange", "\n2147483648\n99999999999999999999\n4\n\n\n0\n",
     [](Prepis& p) { p.Zadani(3).Otevreni(4).Zadani().Konec(); }},
    {"PlusSignAndBlanks", "\n  \n\t+2\n\n\n0\n",
     [](Prepis& p) { p.Zadani().Otevreni(2).Zadani().Konec(); }},
    // The letters after a number are taken one by one by the pauses.
    {"NumberThenLetters", "\n7abc\n0\n",
     [](Prepis& p) { p.Zadani().Otevreni(7).Zadani().Konec(); }},
    {"EmptyInput", "", [](Prepis& p) { p.Zadani().Konec(); }},
    {"EndsAfterTheIntro", "\n", [](Prepis& p) { p.Zadani().Konec(); }},
    // Input ends in the middle of a turn: the game still plays it through.
    {"EndsAfterACount", "\n5",
     [](Prepis& p) { p.Zadani().Otevreni(5).Zadani().Konec(); }},
    {"EndsAtTheOpeningPause", "\n5\n",
     [](Prepis& p) { p.Zadani().Otevreni(5).Zadani().Konec(); }},
    {"WindowsLineEnds", "\r\n3\r\n\r\n\r\n0\r\n\r\n",
     [](Prepis& p) { p.Zadani().Otevreni(3).Zadani().Konec(); }},
};

// Named in failures by the case's name, not by its bytes.
void PrintTo(const Pripad& p, std::ostream* os) { *os << p.nazev; }

class Hry : public testing::TestWithParam<Pripad> {};

TEST_P(Hry, WholeTranscript) {
  Beh beh = Spustit(GetParam().vstup);
  ASSERT_TRUE(beh.vcas) << "the game did not end";
  EXPECT_EQ(beh.stav, 0) << "standard error: " << beh.chyby;
  EXPECT_EQ(beh.vystup, Ocekavany(beh, GetParam().obrazovky));
}

INSTANTIATE_TEST_SUITE_P(Hra, Hry, testing::ValuesIn(kPripady),
                         [](const auto& p) { return p.param.nazev; });

// The rolls come from the clock: a game shows the rolls of the second it
// was started in, another second gives another game, and two games started
// in the same second are the same game.
TEST(Hra, SeededFromTheClock) {
  auto obrazovky = [](Prepis& p) { p.Zadani().Otevreni(400).Zadani().Konec(); };
  const std::string vstup = "\n400\n\n\n0\n\n";
  Beh prvni = Spustit(vstup);
  EXPECT_EQ(prvni.vystup, Ocekavany(prvni, obrazovky));

  Prepis dalsiSekunda(Hody(static_cast<unsigned>(prvni.po + 1)));
  obrazovky(dalsiSekunda.Uvod());
  EXPECT_NE(dalsiSekunda.Text(), prvni.vystup);

  // A game takes far less than a second: two games run one after the other
  // within one second by the bracket are the same game. (A pair whose
  // bracket spans a second's turn proves nothing, and is played again.)
  for (int pokus = 0; pokus < 10; pokus++) {
    Beh a = Spustit(vstup);
    Beh b = Spustit(vstup);
    if (a.od != b.po)
      continue;
    EXPECT_EQ(a.vystup, b.vystup);
    return;
  }
  ADD_FAILURE() << "no two games ran within one second";
}

// A game of one turn of 400 crates with a library of the tests put in
// front of it, with LD_PRELOAD: native builds alone can (an emulator's
// own process, Wine's or Node's would take it too).
static bool LzePredradit(const char* knihovna) {
  return *knihovna && !HraProWindows() && !HraProWeb();
}

static Beh SKnihovnou(const char* knihovna) {
  Spusteni s;
  s.vstup = "\n400\n\n\n0\n\n";
  s.prostredi = {std::string("LD_PRELOAD=") + knihovna};
  return Spustit(s);
}

static void Tah400(Prepis& p) { p.Zadani().Otevreni(400).Zadani().Konec(); }

// A game whose clock has just turned its second, while the coarse clock the
// C library's time() reads has not yet (the Windows game under Wine reads
// the precise one): its second is still within the bracket.
TEST(Hra, StartedJustAfterItsSecondTurned) {
  if (!LzePredradit(CERSTVA_SEKUNDA))
    GTEST_SKIP() << "LD_PRELOAD of a library built here: native builds only";
  Beh beh = SKnihovnou(CERSTVA_SEKUNDA);
  EXPECT_EQ(beh.stav, 0) << "standard error: " << beh.chyby;
  EXPECT_EQ(beh.vystup, Ocekavany(beh, Tah400));
}

// Where the C library's rand() draws otherwise than the game's own copy of
// it (here another library put in front of the game), the game shows the
// library's rolls.
TEST(Hra, AnotherCLibrarysRand) {
  if (!LzePredradit(JINY_RAND))
    GTEST_SKIP() << "LD_PRELOAD of a library built here: native builds only";
  Beh beh = SKnihovnou(JINY_RAND);
  auto jineHody = [](unsigned seminko) {
    return [stav = seminko]() mutable { return JinyRand(stav) % 10000; };
  };
  EXPECT_EQ(beh.stav, 0) << "standard error: " << beh.chyby;
  EXPECT_EQ(beh.vystup, Ocekavany(beh, Tah400, jineHody));
  EXPECT_NE(beh.vystup, Ocekavany(beh, Tah400));
}
