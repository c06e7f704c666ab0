#include "radky_beden.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "hody.h"
#include "konzole.h"
#include "radky_desitky.h"

// No line is longer than kMistoDelky, and the last one copies at most a
// compartment, so a run's lines need no more room than this.
constexpr size_t kMistoBehu = kBeh * kPrihradka;
static_assert(kNejdelsiRadek <= kMistoDelky,
              "a line must end before its length");
static_assert(kMistoBehu <= kVelikostVystupu, "a run must fit the buffer");

// A line at a time, each colour set as any text sets it.
static void OtevritPoJedne(const char* text, int barvaTextu,
                           const Harmonika urovne[4], int64_t od, int64_t po,
                           int64_t pocty[4]) {
  for (int64_t n = od; n <= po; n++) {
    NastavitBarvu(barvaTextu);
    Napsat(text, {n});
    uint16_t hod;
    DalsiHody(&hod, 1);
    Uroven uroven = UrovenHodu(hod);
    NastavitBarvu(urovne[uroven].barva);
    NapsatRadek(urovne[uroven].slovo);
    pocty[uroven]++;
  }
}

// The bytes of the colours between the text and each tier's word, as
// NastavitBarvu writes them once a tier's colour is in force; false where
// they are not the same bytes at every line (PrechodBarvy).
struct BarvyRadku {
  char predCislem[kNejdelsiPrechod + 1] = {};
  char predSlovem[4][kNejdelsiPrechod + 1] = {};
};
static bool ZjistitBarvy(int barvaTextu, const Harmonika urovne[4],
                         BarvyRadku& barvy) {
  for (int uroven = 0; uroven < 4; uroven++) {
    int barva = urovne[uroven].barva;
    if ((barva & 0xffff) == (barvaTextu & 0xffff))
      return false;  // the line after such a crate would begin otherwise
    if (PrechodBarvy(barva, barvaTextu, barvy.predCislem) < 0 ||
        PrechodBarvy(barvaTextu, barva, barvy.predSlovem[uroven]) < 0)
      return false;
  }
  return true;
}

void OtevritBedny(const char* text, int barvaTextu, const Harmonika urovne[4],
                  int64_t od, int64_t po, int64_t pocty[4]) {
  if (!VejdouSeRadky(text, urovne))
    std::abort();  // the endings would overrun their compartments
  BarvyRadku barvy;
  if (UkazujeBarvy()) {
    // The first crate as any text: after it, a tier's colour is in force,
    // and every line begins with the same colour.
    if (od <= po) {
      OtevritPoJedne(text, barvaTextu, urovne, od, od, pocty);
      od++;
    }
    if (!ZjistitBarvy(barvaTextu, urovne, barvy)) {
      OtevritPoJedne(text, barvaTextu, urovne, od, po, pocty);
      return;
    }
  }
  Radky radky;
  radky.predCislem = barvy.predCislem;
  radky.zaCislem = text + 2;  // after the leading "%d"
  for (int uroven = 0; uroven < 4; uroven++)
    radky.predSlovem[uroven] = barvy.predSlovem[uroven];
  radky.urovne = urovne;
  radky.konecRadku = KonecRadku();
  if (std::strlen(radky.predCislem) > kNejdelsiPredCislem ||
      DelkaRadku(radky) > kMistoDelky) {
    OtevritPoJedne(text, barvaTextu, urovne, od, po, pocty);
    return;
  }
  radky.dalsi = od;
  radky.cislic = SIZE_MAX;  // no count of digits: the endings are made anew
  NovaDesitka(radky);

  while (radky.dalsi <= po) {
    int64_t pocet = std::min(kBeh - radky.dalsi % 10, po - radky.dalsi + 1);
    uint16_t hody[kBeh];
    DalsiHody(hody, static_cast<size_t>(pocet));
    char* zacatek = MistoVeVystupu(static_cast<size_t>(pocet) * kPrihradka);
    char* konec = NapsatBeh(radky, zacatek, hody, pocet, pocty);
    Zapsano(static_cast<size_t>(konec - zacatek));
    // The last line's tier colour is in force, wherever the buffer is
    // sent next.
    if (UkazujeBarvy())
      BarvaNapsana(urovne[UrovenHodu(hody[pocet - 1])].barva);
  }
}
