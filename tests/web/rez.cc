// For the tests of the page's queue (vystup_test.mjs): the web platform's
// cut (src/vynechani.h), called from JavaScript on the tests' writes as
// the platform calls it on the game's.
#include <emscripten.h>

#include "vynechani.h"

static Vystup vystup;
static Rez rez;

extern "C" {

// A new game's output.
EMSCRIPTEN_KEEPALIVE void Zacit() { vystup = {}; }

// The cut of the `delka` bytes at `text`, what they follow being what the
// calls before gave.
EMSCRIPTEN_KEEPALIVE void Rezat(const char* text, size_t delka, size_t presah,
                                size_t radku) {
  rez = Vynechat(text, delka, presah, radku, vystup);
}

// Of the last cut: how many bytes are left out, the colours after them,
// where the newest rows begin among the rest (-1: nowhere), and their
// colours.
EMSCRIPTEN_KEEPALIVE size_t Vynechano() { return rez.vynechat; }
EMSCRIPTEN_KEEPALIVE const char* Barvy() { return rez.barvy.bajty; }
EMSCRIPTEN_KEEPALIVE size_t DelkaBarev() { return rez.barvy.delka; }
EMSCRIPTEN_KEEPALIVE int Nahled() {
  return rez.nahled == kZadny ? -1
                              : static_cast<int>(rez.nahled - rez.vynechat);
}
EMSCRIPTEN_KEEPALIVE const char* BarvyNahledu() {
  return rez.barvyNahledu.bajty;
}
EMSCRIPTEN_KEEPALIVE size_t DelkaBarevNahledu() {
  return rez.barvyNahledu.delka;
}
}
