/*
 * The game's four screens: the intro, the prompt for the crate count, the opening of the crates
 * with this turn's summary, and the final account. They share state only through the counters of
 * hra.h. ZadaniBeden leaves the count in kolikOtevrit and sets jeKonec on zero. OteviraniBeden
 * opens that many and adds the results to this turn's and the game's counters, and KonecnyVypis
 * reads the game totals.
 */
#include "obrazovky.h"

#include "harmoniky.h"
#include "hody.h"
#include "hra.h"
#include "konzole.h"
#include "penize.h"
#include "radky_beden.h"
#include "tvar_poctu.h"

void Predtext() {
  NastavitBarvu(15);
  NapsatBanner();
  NapsatRadek("Princip je jednoduchy.");
  NapsatRadek("Zadate pocet otevrenych beden a ty se otevrou");
  NapsatRadek("Podle vaseho stesti dostane jednu ze ctyr moznosti harmonik.");
  // Each tier's label is written in its own colour; colour 15 is set again after the loop for the
  // text that follows.
  for (const Harmonika& harmonika : kHarmoniky) {
    NastavitBarvu(harmonika.barva);
    NapsatRadek(harmonika.stitek);
  }
  NastavitBarvu(15);
  NapsatRadek(
      "Taky se vam bude ukazovat kolik uz jste otevreli beden a kolik "
      "jste celkem utratili.");
  NapsatRadek("No a to je vlastne vsechno.");
  NapsatCaru();
  Pauza("Stisknete cokoliv pro pokracovani (ENTER)");
}

void ZadaniBeden() {
  Cteni zadani;
  do {
    VycistitObrazovku();
    NapsatBanner();
    Napsat("Kolik beden si prejet otevrit? (0 - 2 miliardy): ");
    // The count changes only on Precteno; on NeniCislo it keeps what it held, so a word ends the
    // loop unless that value is negative.
    zadani = NacistCislo(kolikOtevrit);
    Napsat("Pozn. Jedna bedna stoji 2 eura.");
    NapsatCaru();
    if (zadani == KonecVstupu)
      kolikOtevrit = 0;  // nothing more will come: the game ends
    else if (zadani == MimoRozsah)
      kolikOtevrit = -1;  // no count a player can have: asked again
    else if (zadani == NeniCislo && kolikOtevrit < 0)
      ZahoditRadek();  // else the same word would be read again and again
  } while (kolikOtevrit < 0);
  // Takes one character, the one left pending after the digits, such as the line end.
  Pauza("Stisknete cokoliv pro pokracovani");
  if (kolikOtevrit == 0)
    jeKonec = true;
}

void OteviraniBeden() {
  VycistitObrazovku();
  NapsatBanner();
  NapsatRadek("Je to tu!");
  static constexpr char kBedna[] = "%d. bedna -> ";
  static_assert(VejdouSeRadky(kBedna, kHarmoniky), "crate lines too long");
  // Each crate's line: its number in white, its tier's word in the tier's
  // colour. Made many at a time (radky_beden.h).
  int64_t pocty[4] = {};
  // Numbers the crates from 1 to kolikOtevrit and leaves how many fell to each tier in pocty,
  // indexed by tier.
  OtevritBedny(kBedna, 15, kHarmoniky, 1, kolikOtevrit, pocty);
  pocetOtevrenychBeden += kolikOtevrit;
  // Each tier's count goes both to this turn's counter and to the game total, through the pointers
  // its Harmonika holds.
  for (int uroven = Bezna; uroven <= Legendarni; uroven++) {
    *kHarmoniky[uroven].pocet += static_cast<int32_t>(pocty[uroven]);
    *kHarmoniky[uroven].celkem += pocty[uroven];
  }
  NastavitBarvu(15);
  NapsatCaru();
  Pauza("Stisknete cokoliv pro pokracovani");

  VycistitObrazovku();
  NapsatBanner();
  NapsatRadek("To znamena, ze jste dohromady ze vsech beden obdrzeli:");
  for (const Harmonika& harmonika : kHarmoniky) {
    // Only tiers that came up this turn get a line; the text is chosen by the count, and its %d is
    // filled with that count.
    if (*harmonika.pocet != 0) {
      NastavitBarvu(harmonika.barva);
      Napsat(TvarPoctu(*harmonika.pocet, harmonika.souhrn), {*harmonika.pocet});
    }
  }
  NastavitBarvu(15);
  NapsatCaru();
  Pauza("Stisknete cokoliv pro pokracovani");
}

void KonecnyVypis() {
  VycistitObrazovku();
  NapsatBanner();
  if (pocetOtevrenychBeden == 0) {
    NapsatRadek(
        "Uzasna prace! Neotevreli jste ani jednu bednu a uz odchazite.");
  } else {
    Napsat("Celkem jste otevreli %d beden.\n", {pocetOtevrenychBeden});
    NapsatRadek("A z nich jste dostali:");
    for (const Harmonika& harmonika : kHarmoniky) {
      if (*harmonika.celkem != 0) {
        NastavitBarvu(7);
        Napsat(TvarPoctu(*harmonika.celkem, harmonika.vypis),
               {*harmonika.celkem});
      }
    }
    NastavitBarvu(15);
    NapsatRadek("_____________________________________________");
    int64_t cena = Cena(celkemPocetBezny, celkemPocetVzacny, celkemPocetEpicky,
                        celkemPocetLegendarni);
    float vydelek = Vydelek(celkemPocetBezny, celkemPocetVzacny,
                            celkemPocetEpicky, celkemPocetLegendarni);
    // Taken in double, where the float earnings convert exactly, so the difference is not rounded
    // back to single precision.
    double netto = double{vydelek} - double(cena);
    Napsat(
        "A to vse pouze za cenu %d euro, s vydelkem %.2f euro, neboli si "
        "odnasite domu %.2f euro.\n",
        {cena}, {vydelek, netto});
  }
  NapsatCaru();
  Pauza("Stisknete cokoliv pro ukonceni");
}
