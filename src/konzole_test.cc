#include "konzole.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "falesna_platforma.h"
#include "harmoniky.h"
#include "hody.h"
#include "radky_beden.h"

// A console started afresh on a pipe, with `text` on its standard input.
static void Vstup(const std::string& text) {
  falesnaObrazovka = {false, false, "\n"};
  SpustitKonzoli();
  FalesnyVstup(text);
}

// Runs the reads named in `kroky` (c: a number, p: a pause, z: the rest of
// the line) and tells what each number read gave: its value, N for no
// number, M for out of range, E for the end of input.
static std::string Precist(const std::string& kroky) {
  std::string vysledky;
  for (char krok : kroky) {
    if (krok == 'p') {
      Pauza("");
    } else if (krok == 'z') {
      ZahoditRadek();
    } else {
      int32_t cislo = 99;
      Cteni cteni = NacistCislo(cislo);
      if (cteni != Precteno) {
        EXPECT_EQ(cislo, 99) << "only a number read changes the count";
      }
      if (!vysledky.empty())
        vysledky += ' ';
      vysledky += cteni == Precteno     ? std::to_string(cislo)
                  : cteni == NeniCislo  ? "N"
                  : cteni == MimoRozsah ? "M"
                                        : "E";
    }
  }
  return vysledky;
}

TEST(NacistCislo, ReadsAsScanfDoes) {
  struct {
    const char* vstup;
    const char* kroky;
    const char* vysledky;
  } pripady[] = {
      {"42\n", "cpc", "42 E"},        // the pause takes the line end
      {"  \t\n\n 7\n", "c", "7"},     // empty lines do not end the read
      {"\r\n\v\f9", "c", "9"},        // every kind of white space
      {"+5 -6\n", "cc", "5 -6"},      // signs
      {"-0\n", "c", "0"},             //
      {"007\n", "c", "7"},            // leading zeros
      {"12abc\n", "ccpc", "12 N N"},  // letters after digits stay pending
      {"3 4\n", "cpc", "3 4"},        // the pause takes the blank, not 4
      {"abc\n", "cczc", "N N E"},     // a word stays until it is thrown away
      {"abc\n", "cpppc", "N E"},      // ... or a pause takes each letter
      {"ab\n0\n", "cpppc", "N 0"},
      {"-x\n", "cpc", "N E"},  // the sign is taken, x is left
      {"- 5\n", "cc", "N 5"},  // a lone sign is no number
      {"--5\n", "cpc", "N 5"},
      {"", "c", "E"},         // no input at all
      {"   \n\n", "c", "E"},  // only white space
      {"-", "c", "E"},        // a sign and the end
      {"2147483647\n", "c", "2147483647"},
      {"-2147483648\n", "c", "-2147483648"},
      {"2147483648\n", "cpc", "M E"},  // out of range: all digits are taken
      {"-2147483649\n", "c", "M"},
      {"99999999999999999999999999 8\n", "cc", "M 8"},
      {"1x\n2\n", "cczc", "1 N 2"},
  };
  for (auto& p : pripady) {
    SCOPED_TRACE(p.vstup);
    Vstup(p.vstup);
    EXPECT_EQ(Precist(p.kroky), p.vysledky);
  }
}

// A terminal tells of the end of input once for each Ctrl+D, and more may
// be typed after it; the console takes the first end as the end for good.
TEST(NacistCislo, TheFirstEndOfInputIsTheEnd) {
  struct {
    std::vector<std::string> casti;
    const char* kroky;
    const char* vysledky;
  } pripady[] = {
      {{"4", "5\n"}, "cc", "4 E"},            // Ctrl+D after digits
      {{"", "7\n"}, "cpc", "E E"},            // Ctrl+D at the prompt
      {{"12\n", "\n3\n"}, "cpcc", "12 E E"},  // after a line, at the pause
      {{"-1\nx", "9\n"},
       "ccz"
       "c",
       "-1 N E"},
  };
  for (auto& p : pripady) {
    SCOPED_TRACE(p.kroky);
    Vstup("");
    FalesnyVstup(p.casti);
    EXPECT_EQ(Precist(p.kroky), p.vysledky);
  }
}

// Input handed over a few bytes at a time reads the same.
TEST(NacistCislo, ReadsAcrossShortReads) {
  Vstup("");
  FalesnyVstup(" 12\n-345 x\n6789\n", 2);
  EXPECT_EQ(Precist("ccczcc"), "12 -345 N 6789 E");
}

TEST(NacistCislo, NulIsNoDigit) {
  Vstup(
      std::string("\0"
                  "5\n",
                  3));
  EXPECT_EQ(Precist("cpc"), "N 5");
}

TEST(NacistCislo, TenMillionDigitsAreOneEntry) {
  Vstup(std::string(10'000'000, '9') + "\n3\n");
  EXPECT_EQ(Precist("cc"), "M 3");
}

TEST(NacistCislo, InputLongerThanAnyBuffer) {
  std::string vstup;
  for (int i = 0; i < 100000; i++)
    vstup += std::to_string(i) + "\n";
  Vstup(vstup);
  for (int i = 0; i < 100000; i++) {
    int32_t cislo = -1;
    ASSERT_EQ(NacistCislo(cislo), Precteno);
    ASSERT_EQ(cislo, i);
  }
  EXPECT_EQ(Precist("c"), "E");
}

// What the game wrote since the last call.
static std::string Napsane() {
  Odeslat();
  return FalesnyVystup();
}

TEST(Napsat, FillsFieldsInTurn) {
  Vstup("");
  Napsat("%d beznou harmoniku\n", {1});
  EXPECT_EQ(Napsane(), "1 beznou harmoniku\n");
  Napsat("Celkem jste otevreli %d beden.\n", {int64_t{5000000000}});
  EXPECT_EQ(Napsane(), "Celkem jste otevreli 5000000000 beden.\n");
  Napsat("za %d, s %.2f, domu %.2f.", {-3}, {6.15f, -13.849999});
  EXPECT_EQ(Napsane(), "za -3, s 6.15, domu -13.85.");
  Napsat("100% %x %", {7});
  EXPECT_EQ(Napsane(), "100% %x %");
}

TEST(Napsat, BannerRuleAndLines) {
  Vstup("");
  NapsatBanner();
  EXPECT_EQ(Napsane(), "\n\n======TRUHLOVYPRASKOVAC!======\n\n");
  NapsatCaru();
  EXPECT_EQ(Napsane(), "\n==============================\n\n");
  NapsatRadek("Je to tu!");
  EXPECT_EQ(Napsane(), "Je to tu!\n");
}

// Every way of writing, started at each place near the end of the buffer:
// what reaches standard output is what was written, and nothing is written
// past the buffer (which the sanitised build of this test would report).
TEST(Napsat, AcrossTheEndOfTheBuffer) {
  Vstup("");
  std::string ocekavany;
  for (size_t volno = 0; volno <= 160; volno++) {
    for (int i = 0; i < 3; i++) {
      // The buffer with `volno` bytes free: what it held is sent first.
      Odeslat();
      std::string vypln(kVelikostVystupu - volno, 'x');
      NapsatBajty(vypln.data(), vypln.size());
      NapsatRadek("legendarni!");
      Napsat("%d. bedna -> ", {int64_t{1000000000} + i});
      NapsatBajty("\x1b[97;40m", 8);
      NapsatCaru();
      Napsat("%d euro\n", {int64_t{i}});
      ZasetHody(static_cast<unsigned>(volno * 3) + static_cast<unsigned>(i));
      int64_t pocty[4] = {};
      OtevritBedny("%d. bedna -> ", 15, kHarmoniky, 999999999, 1000000001,
                   pocty);
      ocekavany +=
          vypln + "legendarni!\n" + std::to_string(1000000000 + i) +
          ". bedna -> \x1b[97;40m\n==============================\n\n" +
          std::to_string(i) + " euro\n";
      std::srand(static_cast<unsigned>(volno * 3) + static_cast<unsigned>(i));
      for (int n = 999999999; n <= 1000000001; n++)
        ocekavany += std::to_string(n) + ". bedna -> " +
                     kHarmoniky[UrovenHodu(std::rand() % 10000)].slovo + "\n";
    }
  }
  EXPECT_TRUE(Napsane() == ocekavany) << "the bytes sent differ";
}

// Colours and clearing on each kind of screen: none on a pipe; on a
// terminal as bytes among the text; on a Windows console as calls, made
// only once the text before them is sent. A colour already in force is not
// set again, clearing keeps it, and only the low 16 bits count.
TEST(NastavitBarvu, OnEachKindOfScreen) {
  struct {
    Obrazovka obrazovka;
    const char* napsany;
  } pripady[] = {
      {{false, false, "\n"}, "a\fbcd"},
      {{true, false, "\n"}, "<15>a<cls>b<7>c<15>d"},
      {{true, true, "\r\n"}, "[15]a[cls]b[7]c[15]d"},
  };
  for (auto& p : pripady) {
    falesnaObrazovka = p.obrazovka;
    SpustitKonzoli();
    NastavitBarvu(15);
    Napsat("a");
    VycistitObrazovku();
    NastavitBarvu(15);
    Napsat("b");
    NastavitBarvu(7);
    NastavitBarvu(0x10007);
    Napsat("c");
    NastavitBarvu(15);
    Napsat("d");
    EXPECT_EQ(Napsane(), p.napsany);
  }
  falesnaObrazovka = {false, false, "\n"};
}

// Standard output that refuses the game's text, wherever it is sent from,
// ends the game at once with status 1 and one line on standard error:
// nothing after it runs.
TEST(ZapsatVystup, RefusedOutputEndsTheGame) {
  const std::pair<const char*, void (*)()> kKde[] = {
      {"before a read",
       [] {
         Napsat("Kolik?");
         int32_t cislo;
         NacistCislo(cislo);
       }},
      {"from a full buffer",
       [] {
         std::string text(kVelikostVystupu - 1, 'x');
         Napsat(text.c_str());
         Napsat("yy");
       }},
      {"a text longer than the buffer",
       [] {
         std::string text(kVelikostVystupu + 1, 'x');
         NapsatBajty(text.data(), text.size());
       }},
      {"the last text",
       [] {
         Napsat("konec");
         UkoncitKonzoli();
       }},
  };
  const std::string hlaseni =
      std::string("^truhlovypraskovac: chyba zapisu: ") +
      std::strerror(ENOSPC) + "\n$";
  for (const auto& [kde, psani] : kKde) {
    SCOPED_TRACE(kde);
    EXPECT_EXIT(
        {
          Vstup("5\n");
          falesnaChybaVystupu = ENOSPC;
          psani();
          std::exit(0);
        },
        testing::ExitedWithCode(1), hlaseni);
  }
}
