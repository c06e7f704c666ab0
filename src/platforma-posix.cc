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
#include "sekvence.h"

static bool jeTerminal;  // escape sequences clear the screen
static bool barvy;       // and colour the text

// The colour the terminal has received last: what a signal handler gives
// back after a stop; -1 for the terminal's own. Text in the game's buffer
// has not reached the terminal, and neither have its colours: the buffer
// goes out whole in one ZapsatVystup, Ctrl+Z held meanwhile, and then the
// terminal has the colour in force after it.
static volatile sig_atomic_t barvaNaTerminalu = -1;

static void NapsatHned(const char* text, size_t delka) {
  ssize_t zapsano = write(STDOUT_FILENO, text, delka);
  (void)zapsano;  // nothing to do about a terminal that takes none
}

// Ctrl+C, Ctrl+\ and kill must not leave the player's shell coloured.
static void PriUkonceni(int signal) {
  NapsatHned(kObnovitBarvy, sizeof kObnovitBarvy - 1);
  ::signal(signal, SIG_DFL);
  raise(signal);
}

// Ctrl+Z, or reading or writing the terminal from the background: the
// shell gets its own colours while the game is stopped, and the terminal
// gets back the colour it had when the game goes on.
static void PriZastaveni(int signal) {
  int chyba = errno;
  NapsatHned(kObnovitBarvy, sizeof kObnovitBarvy - 1);
  struct sigaction puvodni, vychozi = {};
  vychozi.sa_handler = SIG_DFL;
  sigaction(signal, &vychozi, &puvodni);
  sigset_t zastaveni;
  sigemptyset(&zastaveni);
  sigaddset(&zastaveni, signal);
  sigprocmask(SIG_UNBLOCK, &zastaveni, nullptr);
  raise(signal);  // stopped here until continued
  sigaction(signal, &puvodni, nullptr);
  if (barvaNaTerminalu >= 0) {
    char sekvence[kNejviceZnaku];
    NapsatHned(sekvence, SekvenceBarvy(barvaNaTerminalu, true, sekvence));
  }
  errno = chyba;
}

// Puts `obsluha` over `signal`, unless whoever started the game left the
// signal ignored (a shell does for a background job without job control,
// and `trap '' INT` asks for it): that stays as it is.
static void Obsluhovat(int signal, void (*obsluha)(int), int priznaky) {
  struct sigaction akce = {};
  sigaction(signal, nullptr, &akce);
  if (akce.sa_handler == SIG_IGN)
    return;
  akce = {};
  akce.sa_handler = obsluha;
  akce.sa_flags = priznaky;
  // While one stop is handled, the others wait: its own writes to the
  // terminal from the background must not stop it again.
  sigemptyset(&akce.sa_mask);
  for (int zastaveni : {SIGTSTP, SIGTTIN, SIGTTOU})
    sigaddset(&akce.sa_mask, zastaveni);
  sigaction(signal, &akce, nullptr);
}

// A pipe of the default 64 KiB makes the game and its reader take turns
// every 64 KiB, each waking the other; a larger one lets them work at once.
// A pipe its reader made larger still stays as it is. Linux alone can do
// it; elsewhere, and on anything but a pipe, nothing.
static void ZvetsitRouru() {
#ifdef F_SETPIPE_SZ
  int velikost = fcntl(STDOUT_FILENO, F_GETPIPE_SZ);
  if (velikost > 0 && velikost < 1 << 20)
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
    for (int signal : {SIGINT, SIGQUIT, SIGTERM})
      Obsluhovat(signal, PriUkonceni, 0);
    for (int signal : {SIGTSTP, SIGTTIN, SIGTTOU})
      Obsluhovat(signal, PriZastaveni, SA_RESTART);  // a stopped read goes on
  }
  return {barvy, false, "\n"};
}

int UkoncitPlatformu() {
  if (!barvy)
    return 0;
  return ZapsatVystup(kObnovitBarvy, sizeof kObnovitBarvy - 1, -1);
}

size_t ZobrazitBarvu(int barva, int predtim, char* kam) {
  return SekvencePrechodu(barva & 0xffff, predtim < 0 ? -1 : predtim & 0xffff,
                          kam);
}

size_t SmazatObrazovku(char* kam) { return SekvenceSmazani(jeTerminal, kam); }

int ZapsatVystup(const char* text, size_t delka, int barva) {
  // Ctrl+Z waits while text goes out to the terminal, so that the colour
  // noted is the one it has when the game stops. (Reading or writing from
  // the background stops the game before any byte moves.)
  sigset_t zastaveni, predtim;
  sigemptyset(&zastaveni);
  sigaddset(&zastaveni, SIGTSTP);
  if (barvy)
    sigprocmask(SIG_BLOCK, &zastaveni, &predtim);
  int chyba = 0;
  while (delka > 0 && chyba == 0) {
    ssize_t zapsano = write(STDOUT_FILENO, text, delka);
    if (zapsano > 0) {
      text += zapsano;
      delka -= static_cast<size_t>(zapsano);
    } else if (zapsano < 0 && errno == EAGAIN) {
      // Someone left standard output non-blocking: wait until it takes more.
      pollfd cekani = {STDOUT_FILENO, POLLOUT, 0};
      poll(&cekani, 1, -1);
    } else if (zapsano == 0) {
      chyba = EIO;  // takes nothing and says no more
    } else if (errno != EINTR) {
      // A full disk, a terminal gone, a pipe whose reader has gone while
      // SIGPIPE is ignored (at its default, SIGPIPE ends the game first).
      chyba = errno;
    }
  }
  if (barvy) {
    barvaNaTerminalu = chyba == 0 ? barva : barvaNaTerminalu;
    sigprocmask(SIG_SETMASK, &predtim, nullptr);
  }
  return chyba;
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
