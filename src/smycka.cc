/*
 * Zeroes pocetOtevrenychBeden once, then repeats turns until jeKonec; a turn opens crates only
 * when kolikOtevrit is nonzero.
 */
#include "smycka.h"

#include "hra.h"
#include "obrazovky.h"

void Hrat() {
  pocetOtevrenychBeden = 0;
  Predtext();
  do {
    InicializaceHry();
    ZadaniBeden();
    if (kolikOtevrit != 0)
      OteviraniBeden();
  } while (!jeKonec);
  KonecnyVypis();
}
