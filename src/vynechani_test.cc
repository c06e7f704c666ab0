#include "vynechani.h"

#include <gtest/gtest.h>

#include <string>

// Crate lines as the game writes them at a terminal, from `od` to `po`.
static std::string Bedny(int od, int po) {
  std::string text;
  for (int n = od; n <= po; n++)
    text += "\x1b[97m" + std::to_string(n) + ". bedna -> " +
            (n % 3 ? "\x1b[37mbezna\n" : "\x1b[34mvzacna\n");
  return text;
}

// Each case: the bytes, the line ends the terminal keeps after and its
// rows, what the cut knew before; what may be left out, the sequence that
// stands for it, where the newest rows begin and their colours, and what
// the cut knows after.
TEST(Vynechat, WhatThePageNeedNotBeGiven) {
  const std::string bedny = Bedny(1, 10);
  // The line after the third line end from the last: two lines follow.
  const size_t poTreti = bedny.find("9. bedna") - 5;
  const size_t poDruhe = bedny.find("10. bedna") - 5;
  const Vystup neznamy{Vystup::Neznamy, -1, -1};
  struct {
    const char* nazev;
    std::string text;
    size_t presah, radku;
    Vystup pred;
    size_t vynechano;
    std::string predpona;
    size_t nahled;
    std::string predponaNahledu;
    Vystup po;
  } pripady[] = {
      {"nothing known of the terminal", bedny, 0, 0, {}, 0, "", kZadny, "", {}},
      {"fewer line ends than the terminal keeps or shows",
       bedny,
       11,
       11,
       {},
       0,
       "",
       kZadny,
       "",
       {Vystup::Znamy, 37, -1}},
      {"as many: the first line",
       bedny,
       10,
       2,
       {Vystup::Znamy, 97, 40},
       28,
       "\x1b[0;37;40m",
       poDruhe,
       "\x1b[0;34;40m",
       {Vystup::Znamy, 37, 40}},
      {"more: up to the line ends that push out the rest",
       bedny,
       3,
       2,
       {Vystup::Znamy, 97, 40},
       poTreti,
       "\x1b[0;37;40m",
       poDruhe,
       "\x1b[0;34;40m",
       {Vystup::Znamy, 37, 40}},
      {"the newest rows where nothing is left out",
       bedny,
       11,
       3,
       {},
       0,
       "",
       poTreti,
       "\x1b[0;37m",
       {Vystup::Znamy, 37, -1}},
      {"more rows than the terminal keeps lines: no newest rows",
       bedny,
       3,
       4,
       {},
       poTreti,
       "\x1b[0;37m",
       kZadny,
       "",
       {Vystup::Znamy, 37, -1}},
      {"the game's clearing may be left out",
       "\x1b[H\x1b[2J\x1b[3J\x1b[97;40mx\n" + bedny,
       3,
       0,
       {},
       poTreti + 21,
       "\x1b[0;37;40m",
       kZadny,
       "",
       {Vystup::Znamy, 37, 40}},
      {"a reset and the default colours",
       "\x1b[31;104mx\n\x1b[0mjo\n\x1b[39;49m\na\nb\n",
       2,
       1,
       {},
       29,
       "\x1b[0m",
       31,
       "\x1b[0m",
       {Vystup::Znamy, -1, -1}},
      {"a bright background",
       "\x1b[97;104mx\ny\n",
       1,
       1,
       {},
       13,
       "\x1b[0;97;104m",
       13,
       "\x1b[0;97;104m",
       {Vystup::Znamy, 97, 104}},
      {"a sequence that is not the game's",
       "\x1b[?25l" + bedny,
       3,
       2,
       {},
       0,
       "",
       kZadny,
       "",
       neznamy},
      {"a scroll region among the last lines",
       bedny + "\x1b[2;5r\n\n\n",
       3,
       2,
       {},
       0,
       "",
       kZadny,
       "",
       neznamy},
      {"a scroll region among the newest rows",
       bedny + "\x1b[2;5r\n",
       3,
       2,
       {},
       0,
       "",
       kZadny,
       "",
       neznamy},
      {"an SGR parameter not the game's",
       "\x1b[1m" + bedny,
       3,
       2,
       {},
       0,
       "",
       kZadny,
       "",
       neznamy},
      {"a C1 control",
       "\xc2\x9b"
       "2J" +
           bedny,
       3,
       2,
       {},
       0,
       "",
       kZadny,
       "",
       neznamy},
      {"a control character",
       "\t" + bedny,
       3,
       2,
       {},
       0,
       "",
       kZadny,
       "",
       neznamy},
      {"a sequence that the write's end cuts",
       bedny + "\x1b[3",
       3,
       2,
       {},
       0,
       "",
       kZadny,
       "",
       neznamy},
      {"once not known, never again", bedny, 3, 2, neznamy, 0, "", kZadny, "",
       neznamy},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Vystup vystup = p.pred;
    Rez rez = Vynechat(p.text.data(), p.text.size(), p.presah, p.radku, vystup);
    EXPECT_EQ(rez.vynechat, p.vynechano);
    EXPECT_EQ(std::string(rez.barvy.bajty, rez.barvy.delka), p.predpona);
    EXPECT_EQ(rez.nahled, p.nahled);
    EXPECT_EQ(std::string(rez.barvyNahledu.bajty, rez.barvyNahledu.delka),
              p.predponaNahledu);
    EXPECT_EQ(vystup.stav, p.po.stav);
    if (p.po.stav == Vystup::Znamy) {  // else no colour is known
      EXPECT_EQ(vystup.popredi, p.po.popredi);
      EXPECT_EQ(vystup.pozadi, p.po.pozadi);
    }
  }
}

// Line ends at every place of the 8 bytes read at once, the text ending at
// every place too: what is left out ends after the line end that is
// `presah` from the last, as counting them one by one finds it.
TEST(Vynechat, LineEndsAtEveryPlace) {
  std::string text;
  for (int delka = 0; text.size() < 200; delka = (delka + 5) % 13)
    text += std::string(static_cast<size_t>(delka), 'x') + "\n";
  for (size_t konec = 0; konec <= text.size(); konec++) {
    for (size_t presah = 1; presah <= 30; presah++) {
      size_t ocekavany = 0;
      for (size_t i = konec, zbyva = presah; i > 0; i--) {
        if (text[i - 1] == '\n' && --zbyva == 0) {
          ocekavany = i;
          break;
        }
      }
      // The same count finds the newest rows' beginning.
      Vystup vystup;
      Rez rez = Vynechat(text.data(), konec, presah, presah, vystup);
      EXPECT_EQ(rez.vynechat, ocekavany)
          << "the first " << konec << " bytes, " << presah << " line ends";
      EXPECT_EQ(rez.nahled, ocekavany == 0 ? kZadny : ocekavany)
          << "the first " << konec << " bytes, " << presah << " rows";
    }
  }
}

// A byte that may not be left out is found wherever it is among the 8
// bytes read at once: nothing is left out then.
TEST(Vynechat, ControlAtEveryPlace) {
  const std::string bedny = Bedny(1, 40);
  for (const char* znak : {"\t", "\x1b[?7l", "\xc2\x85"}) {
    for (size_t kde = 0; kde <= bedny.size(); kde++) {
      std::string text = bedny;
      text.insert(kde, znak);
      Vystup vystup;
      Rez rez = Vynechat(text.data(), text.size(), 3, 2, vystup);
      EXPECT_EQ(rez.vynechat, 0u) << "at " << kde;
      EXPECT_EQ(rez.nahled, kZadny) << "at " << kde;
      EXPECT_EQ(vystup.stav, Vystup::Neznamy) << "at " << kde;
    }
  }
}
