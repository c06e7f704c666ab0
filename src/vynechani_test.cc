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

// Each case: the bytes, the line ends the terminal keeps after, the
// colours before; what may be left out, the sequence that stands for it,
// and the colours after.
TEST(Vynechat, WhatThePageNeedNotBeGiven) {
  const std::string bedny = Bedny(1, 10);
  // The line after the third line end from the last: two lines follow.
  const size_t poTreti = bedny.find("9. bedna") - 5;
  struct {
    const char* nazev;
    std::string text;
    size_t presah;
    Barvy pred;
    size_t vynechano;
    std::string predpona;
    Barvy po;
  } pripady[] = {
      {"nothing known of the terminal", bedny, 0, {}, 0, "", {}},
      {"fewer line ends than the terminal keeps",
       bedny,
       11,
       {},
       0,
       "",
       {37, -1, true}},
      {"as many: the first line",
       bedny,
       10,
       {97, 40, true},
       28,
       "\x1b[0;37;40m",
       {37, 40, true}},
      {"more: up to the line ends that push out the rest",
       bedny,
       3,
       {97, 40, true},
       poTreti,
       "\x1b[0;37;40m",
       {37, 40, true}},
      {"the cursor's home and erasing may be left out",
       "\x1b[H\x1b[2J\x1b[3J\x1b[97;40mx\n" + bedny,
       3,
       {},
       poTreti + 21,
       "\x1b[0;37;40m",
       {37, 40, true}},
      {"a reset and the default colours",
       "\x1b[31;104mx\n\x1b[0mjo\n\x1b[39;49m\na\nb\n",
       2,
       {},
       29,
       "\x1b[0m",
       {-1, -1, true}},
      {"a bright background",
       "\x1b[97;104mx\ny\n",
       1,
       {},
       13,
       "\x1b[0;97;104m",
       {97, 104, true}},
      {"a sequence that is not the game's",
       "\x1b[?25l" + bedny,
       3,
       {},
       0,
       "",
       {-1, -1, false}},
      {"a scroll region among the last lines",
       bedny + "\x1b[2;5r\n\n\n",
       3,
       {},
       0,
       "",
       {-1, -1, false}},
      {"an SGR parameter not the game's",
       "\x1b[1m" + bedny,
       3,
       {},
       0,
       "",
       {-1, -1, false}},
      {"a C1 control",
       "\xc2\x9b"
       "2J" +
           bedny,
       3,
       {},
       0,
       "",
       {-1, -1, false}},
      {"a control character", "\t" + bedny, 3, {}, 0, "", {-1, -1, false}},
      {"once not known, never again",
       bedny,
       3,
       {-1, -1, false},
       0,
       "",
       {-1, -1, false}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Barvy barvy = p.pred;
    char predpona[kNejdelsiPredpona];
    size_t delka = 99;
    size_t vynechano = Vynechat(p.text.data(), p.text.size(), p.presah, barvy,
                                predpona, delka);
    EXPECT_EQ(vynechano, p.vynechano);
    EXPECT_EQ(std::string(predpona, delka), p.predpona);
    EXPECT_EQ(barvy.popredi, p.po.popredi);
    EXPECT_EQ(barvy.pozadi, p.po.pozadi);
    EXPECT_EQ(barvy.znam, p.po.znam);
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
      Barvy barvy;
      char predpona[kNejdelsiPredpona];
      size_t delka;
      EXPECT_EQ(Vynechat(text.data(), konec, presah, barvy, predpona, delka),
                ocekavany)
          << "the first " << konec << " bytes, " << presah << " line ends";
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
      Barvy barvy;
      char predpona[kNejdelsiPredpona];
      size_t delka;
      EXPECT_EQ(Vynechat(text.data(), text.size(), 3, barvy, predpona, delka),
                0u)
          << "at " << kde;
      EXPECT_FALSE(barvy.znam) << "at " << kde;
    }
  }
}
