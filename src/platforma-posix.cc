// The platform on POSIX terminals, pipes and files. A terminal gets colours
// as SGR escape sequences and clearing as ANSI erase sequences, in band with
// the text; with NO_COLOR set, the clearing alone. A pipe or a file gets no
// colour bytes and a form feed for each clearing, so a saved transcript
// shows where each screen began.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platforma.h"

static const char kObnovit[] = "\x1b[0m";

static bool jeTerminal;  // escape sequences clear the screen
static bool barvy;       // and colour the text

// The colour last written, which a signal handler reads.
static volatile sig_atomic_t barvaNaTerminalu = -1;
// The background last written: the game's colours all have a black one,
// so after the first colour only the foreground needs writing.
static int pozadiNaTerminalu = -1;

// The SGR sequence of a console attribute, with its background or not.
// Safe in a signal handler.
static size_t SekvenceBarvy(int barva, bool sPozadim, char* kam) {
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
  if (sPozadim) {
    *dalsi++ = ';';
    if (pozadi >= 100)
      *dalsi++ = '1';
    *dalsi++ = char('0' + pozadi / 10 % 10);
    *dalsi++ = char('0' + pozadi % 10);
  }
  *dalsi++ = 'm';
  return static_cast<size_t>(dalsi - kam);
}

static void NapsatHned(const char* text, size_t delka) {
  ssize_t zapsano = write(STDOUT_FILENO, text, delka);
  (void)zapsano;  // nothing to do about a terminal that takes none
}

// Ctrl+C, Ctrl+\ and kill must not leave the player's shell coloured.
static void PriUkonceni(int signal) {
  NapsatHned(kObnovit, sizeof kObnovit - 1);
  ::signal(signal, SIG_DFL);
  raise(signal);
}

// Ctrl+Z: the shell gets its own colours while the game is stopped, and
// the game's colour comes back when it goes on.
static void PriZastaveni(int) {
  int chyba = errno;
  NapsatHned(kObnovit, sizeof kObnovit - 1);
  struct sigaction puvodni, vychozi = {};
  vychozi.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &vychozi, &puvodni);
  sigset_t zastaveni;
  sigemptyset(&zastaveni);
  sigaddset(&zastaveni, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &zastaveni, nullptr);
  raise(SIGTSTP);  // stopped here until continued
  sigaction(SIGTSTP, &puvodni, nullptr);
  if (barvaNaTerminalu >= 0) {
    char sekvence[kNejviceZnaku];
    NapsatHned(sekvence, SekvenceBarvy(barvaNaTerminalu, true, sekvence));
  }
  errno = chyba;
}

// A pipe of the default 64 KiB makes the game and its reader take turns
// every 64 KiB, each waking the other; a larger one lets them work at once.
// Linux alone can do it; elsewhere, and on anything but a pipe, nothing.
static void ZvetsitRouru() {
#ifdef F_SETPIPE_SZ
  fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
#endif
}

Obrazovka SpustitPlatformu() {
  ZvetsitRouru();
  const char* term = std::getenv("TERM");
  const char* bezBarev = std::getenv("NO_COLOR");
  jeTerminal =
      isatty(STDOUT_FILENO) && term && *term && std::strcmp(term, "dumb") != 0;
  barvy = jeTerminal && !(bezBarev && *bezBarev);
  if (barvy) {
    struct sigaction akce = {};
    sigemptyset(&akce.sa_mask);
    akce.sa_handler = PriUkonceni;
    for (int signal : {SIGINT, SIGQUIT, SIGTERM})
      sigaction(signal, &akce, nullptr);
    akce.sa_handler = PriZastaveni;
    akce.sa_flags = SA_RESTART;  // a read it stopped goes on
    sigaction(SIGTSTP, &akce, nullptr);
  }
  return {barvy, false, "\n"};
}

void UkoncitPlatformu() {
  if (barvy)
    ZapsatVystup(kObnovit, sizeof kObnovit - 1);
}

size_t ZobrazitBarvu(int barva, char* kam) {
  barva &= 0xffff;
  barvaNaTerminalu = barva;
  int pozadi = barva >> 4 & 0xf;
  bool sPozadim = pozadi != pozadiNaTerminalu;
  pozadiNaTerminalu = pozadi;
  return SekvenceBarvy(barva, sPozadim, kam);
}

size_t SmazatObrazovku(char* kam) {
  // Home, erase the screen and the scrollback.
  static const char kSmazat[] = "\x1b[H\x1b[2J\x1b[3J";
  static_assert(sizeof kSmazat - 1 <= kNejviceZnaku, "the longest");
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
