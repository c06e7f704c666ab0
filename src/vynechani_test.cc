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
