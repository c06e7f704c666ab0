// Standard output that refuses the game's text: the game ends at once, with
// status 1 and one line on standard error that says why, on every build.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "spusteni.h"

static void OcekavatSelhani(const Beh& beh, int chyba) {
  ASSERT_TRUE(beh.vcas) << "the game did not end";
  EXPECT_EQ(beh.signal, 0);
  EXPECT_EQ(beh.stav, 1);
  EXPECT_EQ(beh.chyby, std::string("truhlovypraskovac: chyba zapisu: ") +
                           std::strerror(chyba) + "\n");
}

TEST(Vystup, FullDisk) {
  Spusteni s;
  s.vstup = "\n100000\n\n\n0\n\n";
  s.vystupDo = "/dev/full";
  OcekavatSelhani(Spustit(s), ENOSPC);
}

// A pipe whose reader has gone ends the game with SIGPIPE, as for any
// program; with SIGPIPE ignored, on Windows, which has none, and under
// Node, which ignores it, the write fails and the game ends the same as on
// a full disk.
TEST(Vystup, ReaderGone) {
  Spusteni s;
  s.vstup = "\n100000\n\n\n0\n\n";
  s.zavrenaRoura = true;
  if (!HraProWindows() && !HraProWeb()) {
    Beh zabita = Spustit(s);
    ASSERT_TRUE(zabita.vcas);
    EXPECT_EQ(zabita.signal, SIGPIPE);
    EXPECT_EQ(zabita.chyby, "");
  }
  s.ignorovatSigpipe = true;
  OcekavatSelhani(Spustit(s), EPIPE);
}

// The reader goes in the middle of the largest turn, as `| head -c 1000`
// does: no more crates are opened.
TEST(Vystup, ReaderGoneInTheLargestTurn) {
  Spusteni s;
  s.vstup = "\n2147483647\n\n\n0\n\n";
  s.precistJen = 1000;  // past the intro and the count, into the crates
  s.ignorovatSigpipe = true;
  Beh beh = Spustit(s);
  EXPECT_NE(beh.vystup.find("1. bedna -> "), std::string::npos);
  OcekavatSelhani(beh, EPIPE);
}
