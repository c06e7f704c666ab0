// The platform on Windows. A console gets its colours as character
// attributes and is cleared by "cls"; redirected output gets no colour and
// a form feed for each clearing, as on POSIX pipes and files. NO_COLOR
// leaves the console in its own colours. Standard output is binary, the
// game writing its CR LF line ends itself: the C runtime's text mode would
// look at every byte for an LF. Standard input stays in text mode, which
// takes lines ended by CR LF or by LF alone, and Ctrl+Z as the end.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <climits>
#include <cstdlib>

#include "platforma.h"

static bool jeKonzole;

Obrazovka SpustitPlatformu() {
  DWORD rezim;
  jeKonzole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &rezim);
  const char* bezBarev = std::getenv("NO_COLOR");
  _setmode(1, _O_BINARY);
  return {jeKonzole && !(bezBarev && *bezBarev), jeKonzole, "\r\n"};
}

// The console keeps the last colour: nothing to give back.
void UkoncitPlatformu() {}

size_t ZobrazitBarvu(int barva, char*) {
  SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE),
                          static_cast<WORD>(barva));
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

void ZapsatVystup(const char* text, size_t delka) {
  while (delka > 0) {
    unsigned kus = delka < INT_MAX ? static_cast<unsigned>(delka) : INT_MAX;
    int zapsano = _write(1, text, kus);
    // A full disk or a closed pipe: the text is lost, the game goes on.
    if (zapsano <= 0)
      return;
    text += zapsano;
    delka -= static_cast<size_t>(zapsano);
  }
}

size_t CistVstup(char* kam, size_t kolik) {
  unsigned kus = kolik < INT_MAX ? static_cast<unsigned>(kolik) : INT_MAX;
  int precteno = _read(0, kam, kus);
  return precteno > 0 ? static_cast<size_t>(precteno) : 0;
}
