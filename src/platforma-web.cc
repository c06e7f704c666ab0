// The platform in a web page, and under Node for the tests: the game's text
// goes to JavaScript and its input comes from there (web/platforma.js on
// the page: the terminal and its line discipline; web/uzel.mjs under Node:
// standard input and output). The page's terminal is an ANSI terminal and
// gets colours and clearing as a POSIX terminal does; anything else, a
// form feed for each clearing, as a pipe does. Ctrl+C at the page's
// terminal ends the game as the signal does on POSIX: the terminal gets
// its own colours back.
#include <emscripten.h>

#include <cerrno>

#include "platforma.h"
#include "sekvence.h"
#include "vynechani.h"

// The calls into JavaScript; their bodies are JavaScript, which
// clang-format would take for C++.
// clang-format off

// Whether the text goes to a terminal.
EM_JS(int, JeTerminal, (), { return Module.jeTerminal() ? 1 : 0; });

// The numbers of the errors JavaScript may report of a refused write, as
// this C library has them (not as the system does): Module.chyby.EPIPE,
// and so on; anything else is reported as EIO.
EM_JS(void, ZnatChyby, (int epipe, int enospc, int eio), {
  Module.chyby = { EPIPE: epipe, ENOSPC: enospc, EIO: eio };
});

// Hands `delka` bytes over, as a view of the game's memory that JavaScript
// copies what it keeps of: whether the game is to wait (Pockat) before it
// goes on. Where `delkaPredpony` is not 0, what came before them is not to
// be shown, and `predpona` gives the colours in force where they begin.
// Where `nahled` is not -1, the newest screen of them begins there, in the
// colours that `predponaNahledu` gives (vynechani.h). Most writes go on at
// once: a wait costs a trip through JavaScript's event loop.
EM_JS(int, NaVystup, (const char* text, size_t delka, const char* predpona,
                      size_t delkaPredpony, int nahled,
                      const char* predponaNahledu,
                      size_t delkaPredponyNahledu), {
  return Module.naVystup(HEAPU8.subarray(text, text + delka),
      delkaPredpony ? HEAPU8.slice(predpona, predpona + delkaPredpony) : null,
      nahled < 0 ? null : {
        od: nahled,
        barvy: HEAPU8.slice(predponaNahledu,
                            predponaNahledu + delkaPredponyNahledu),
      }) ? 1 : 0;
});

// A new screen is begun: the page reads the game's counters then.
EM_JS(void, Smazano, (), {
  if (Module.smazano) Module.smazano();
});

// Waits until what was handed over is taken: 0, or an errno value where it
// is refused, or -1 where Ctrl+C came first.
EM_ASYNC_JS(int, Pockat, (), { return await Module.pockat(); });

// The line ends after which the page's terminal keeps nothing from before
// them, and its rows (vynechani.h); 0 where no terminal is known.
EM_JS(int, Presah, (), { return Module.presah ? Module.presah() : 0; });
EM_JS(int, Radku, (), { return Module.radku ? Module.radku() : 0; });

// Waits for input and puts up to `kolik` bytes of it at `kam`: how many, 0
// at its end, or -1 where Ctrl+C came first.
EM_ASYNC_JS(int, ZeVstupu, (char* kam, size_t kolik), {
  const data = await Module.zeVstupu(kolik);
  if (data === null) return -1;
  HEAPU8.set(data, kam);
  return data.length;
});

// clang-format on

static bool barvy;
static Vystup vystup;  // what the cut knows of the output so far

// Ctrl+C: the terminal gets its own colours back, and the game ends with
// the status a shell gives a program that SIGINT ended.
[[noreturn]] static void Preruseno() {
  if (NaVystup(kObnovitBarvy, sizeof kObnovitBarvy - 1, nullptr, 0, -1, nullptr,
               0))
    Pockat();
  emscripten_force_exit(128 + 2);
  __builtin_unreachable();
}

Obrazovka SpustitPlatformu() {
  ZnatChyby(EPIPE, ENOSPC, EIO);
  barvy = JeTerminal() != 0;
  return {barvy, false, "\n"};
}

int UkoncitPlatformu() {
  return barvy ? ZapsatVystup(kObnovitBarvy, sizeof kObnovitBarvy - 1, -1) : 0;
}

size_t ZobrazitBarvu(int barva, int predtim, char* kam) {
  return SekvencePrechodu(barva & 0xffff, predtim < 0 ? -1 : predtim & 0xffff,
                          kam);
}

size_t SmazatObrazovku(char* kam) {
  Smazano();
  return SekvenceSmazani(barvy, kam);
}

int ZapsatVystup(const char* text, size_t delka, int) {
  Rez rez = Vynechat(text, delka, static_cast<size_t>(Presah()),
                     static_cast<size_t>(Radku()), vystup);
  int nahled =
      rez.nahled == kZadny ? -1 : static_cast<int>(rez.nahled - rez.vynechat);
  int vysledek = 0;
  if (NaVystup(text + rez.vynechat, delka - rez.vynechat, rez.barvy.bajty,
               rez.barvy.delka, nahled, rez.barvyNahledu.bajty,
               rez.barvyNahledu.delka))
    vysledek = Pockat();
  if (vysledek < 0)
    Preruseno();
  return vysledek;
}

size_t CistVstup(char* kam, size_t kolik) {
  int precteno = ZeVstupu(kam, kolik);
  if (precteno < 0)
    Preruseno();
  return static_cast<size_t>(precteno);
}
