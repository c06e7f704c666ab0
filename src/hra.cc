/*
 * Defines the counters hra.h declares; the turn reset zeroes this turn's, while the game totals
 * keep their static zero start.
 */
#include "hra.h"

int32_t kolikOtevrit;
bool jeKonec;

int32_t pocetBezny;
int32_t pocetVzacny;
int32_t pocetEpicky;
int32_t pocetLegendarni;

int64_t celkemPocetBezny;
int64_t celkemPocetVzacny;
int64_t celkemPocetEpicky;
int64_t celkemPocetLegendarni;
int64_t pocetOtevrenychBeden;

void InicializaceHry() {
  kolikOtevrit = 0;
  pocetBezny = 0;
  pocetVzacny = 0;
  pocetEpicky = 0;
  pocetLegendarni = 0;
  jeKonec = false;
}
