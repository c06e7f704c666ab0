// The platform on POSIX terminals, pipes and files. A terminal gets colours
// as SGR escape sequences and clearing as ANSI erase sequences, in band with
// the text. A pipe or a file gets no colour bytes and a form feed for each
// clearing, so a saved transcript shows where each screen began.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platforma.h"

static const char kObnovit[] = "\x1b[0m";

static bool jeTerminal;

// Ctrl+C must not leave the player's shell coloured.
static void PriPreruseni(int signal) {
  ssize_t zapsano = write(STDOUT_FILENO, kObnovit, sizeof kObnovit - 1);
  (void)zapsano;
  ::signal(signal, SIG_DFL);
  raise(signal);
}

Obrazovka SpustitPlatformu() {
  const char* term = std::getenv("TERM");
  jeTerminal =
      isatty(STDOUT_FILENO) && term && *term && std::strcmp(term, "dumb") != 0;
  if (jeTerminal) {
    signal(SIGINT, PriPreruseni);
    signal(SIGTERM, PriPreruseni);
  }
  return {jeTerminal, false};
}

void UkoncitPlatformu() {
  if (jeTerminal)
    ZapsatVystup(kObnovit, sizeof kObnovit - 1);
}

// The background last written: the game's colours all have a black one,
// so after the first colour only the foreground needs writing.
static int pozadiNaTerminalu = -1;

size_t ZobrazitBarvu(int barva, char* kam) {
  barva &= 0xffff;
  // Attribute bits are blue, green, red; ANSI numbers the same colours
  // red 1, green 2, blue 4, and intense ones from 90 (background 100).
  auto ansi = [](int bity) {
    return (bity & 4 ? 1 : 0) | (bity & 2 ? 2 : 0) | (bity & 1 ? 4 : 0);
  };
  int popredi = (barva & 8 ? 90 : 30) + ansi(barva);
  int pozadi = (barva & 0x80 ? 100 : 40) + ansi(barva >> 4);
  static_assert(sizeof "\x1b[97;107m" - 1 <= kNejviceZnaku, "the longest");
  char* dalsi = kam;
  *dalsi++ = '\x1b';
  *dalsi++ = '[';
  *dalsi++ = char('0' + popredi / 10);
  *dalsi++ = char('0' + popredi % 10);
  if (pozadi != pozadiNaTerminalu) {
    pozadiNaTerminalu = pozadi;
    *dalsi++ = ';';
    if (pozadi >= 100)
      *dalsi++ = '1';
    *dalsi++ = char('0' + pozadi / 10 % 10);
    *dalsi++ = char('0' + pozadi % 10);
  }
  *dalsi++ = 'm';
  return static_cast<size_t>(dalsi - kam);
}

size_t SmazatObrazovku(char* kam) {
  // Home, erase the screen and the scrollback.
  static const char kSmazat[] = "\x1b[H\x1b[2J\x1b[3J";
  static_assert(sizeof kSmazat - 1 <= kNejviceZnaku);
  if (!jeTerminal) {
    *kam = '\f';
    return 1;
  }
  std::memcpy(kam, kSmazat, sizeof kSmazat - 1);
  return sizeof kSmazat - 1;
}

void ZapsatVystup(const char* text, size_t delka) {
  while (delka > 0) {
    ssize_t zapsano = write(STDOUT_FILENO, text, delka);
    if (zapsano > 0) {
      text += zapsano;
      delka -= static_cast<size_t>(zapsano);
    } else if (zapsano < 0 && errno == EAGAIN) {
      // Someone left standard output non-blocking: wait until it takes more.
      pollfd cekani = {STDOUT_FILENO, POLLOUT, 0};
      poll(&cekani, 1, -1);
    } else if (zapsano == 0 || errno != EINTR) {
      // A full disk: the text is lost and the game goes on. (A pipe with
      // no reader ends the game with SIGPIPE before this, unless the
      // signal is ignored.)
      return;
    }
  }
}

size_t CistVstup(char* kam, size_t kolik) {
  for (;;) {
    ssize_t precteno = read(STDIN_FILENO, kam, kolik);
    if (precteno >= 0)
      return static_cast<size_t>(precteno);
    if (errno == EAGAIN) {
      pollfd cekani = {STDIN_FILENO, POLLIN, 0};
      poll(&cekani, 1, -1);
    } else if (errno != EINTR) {
      return 0;
    }
  }
}
