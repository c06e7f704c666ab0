// The platform on Windows. A console gets its colours as character
// attributes and is cleared by "cls"; redirected output gets no colour and
// a form feed for each clearing, as on POSIX pipes and files. The console
// gets its own colours back when the game ends, and on Ctrl+C, Ctrl+Break
// and closing its window. NO_COLOR leaves the console in its own colours.
// Standard output is binary, the game writing its CR LF line ends itself: the C
// runtime's text mode would look at every byte for an LF. Standard input stays
// in text mode, which takes lines ended by CR LF or by LF alone, and Ctrl+Z as
// the end.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platforma.h"

static bool jeKonzole;
static bool barvy;

// The console's colours as the game found them.
static WORD barvaKonzole;
// Windows calls PriUkonceni on a thread of its own: the game's colour calls
// and its giving back the console's colours take turns.
static CRITICAL_SECTION barvaKonzoleZamek;

static void ObnovitBarvu() {
  SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), barvaKonzole);
}

// Ctrl+C, Ctrl+Break, the window closed, the user logging off: the console
// gets its colours back, and Windows ends the game as it would have. The
// lock is never given back, so that no colour of the game follows.
static BOOL WINAPI PriUkonceni(DWORD) {
  EnterCriticalSection(&barvaKonzoleZamek);
  ObnovitBarvu();
  return FALSE;
}

Obrazovka SpustitPlatformu() {
  DWORD rezim;
  jeKonzole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &rezim);
  const char* bezBarev = std::getenv("NO_COLOR");
  barvy = jeKonzole && !(bezBarev && *bezBarev);
  _setmode(1, _O_BINARY);
  if (barvy) {
    CONSOLE_SCREEN_BUFFER_INFO konzole;
    barvaKonzole = 7;  // a new console's, should this one not tell its own
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &konzole))
      barvaKonzole = konzole.wAttributes;
    InitializeCriticalSection(&barvaKonzoleZamek);
    SetConsoleCtrlHandler(PriUkonceni, TRUE);
  }
  return {barvy, jeKonzole, "\r\n"};
}

int UkoncitPlatformu() {
  if (!barvy)
    return 0;
  EnterCriticalSection(&barvaKonzoleZamek);
  ObnovitBarvu();
  LeaveCriticalSection(&barvaKonzoleZamek);
  return 0;
}

size_t ZobrazitBarvu(int barva, int, char*) {
  EnterCriticalSection(&barvaKonzoleZamek);
  SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE),
                          static_cast<WORD>(barva));
  LeaveCriticalSection(&barvaKonzoleZamek);
  return 0;
}

size_t SmazatObrazovku(char* kam) {
  if (!jeKonzole) {
    *kam = '\f';
    return 1;
  }
  int vysledek = std::system("cls");
  (void)vysledek;
  return 0;
}

int ZapsatVystup(const char* text, size_t delka, int) {
  while (delka > 0) {
    unsigned kus = delka < INT_MAX ? static_cast<unsigned>(delka) : INT_MAX;
    int zapsano = _write(1, text, kus);
    // A full disk, a pipe its reader closed (Windows has no SIGPIPE to end
    // the game with). The C runtime calls a closed pipe EINVAL or EBADF, as
    // the system's error varies, which would send the player looking for
    // the wrong fault: a pipe refuses a write only when its reader is gone.
    if (zapsano < 0)
      return GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_PIPE
                 ? EPIPE
                 : errno;
    if (zapsano == 0)
      return ENOSPC;  // what binary mode's short write means
    text += zapsano;
    delka -= static_cast<size_t>(zapsano);
  }
  return 0;
}

size_t CistVstup(char* kam, size_t kolik) {
  unsigned kus = kolik < INT_MAX ? static_cast<unsigned>(kolik) : INT_MAX;
  int precteno = _read(0, kam, kus);
  return precteno > 0 ? static_cast<size_t>(precteno) : 0;
}
