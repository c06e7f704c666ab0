#include "radky_beden.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "hody.h"
#include "konzole.h"
#include "radky_desitky.h"

// No line is longer than kMistoDelky, and the last one copies at most a
// compartment, so a run's lines need no more room than this.
constexpr size_t kMistoBehu = kBeh * kPrihradka;
static_assert(kNejdelsiRadek <= kMistoDelky,
              "a line must end before its length");
static_assert(kMistoBehu <= kVelikostVystupu, "a run must fit the buffer");

void OtevritBedny(const char* text, const Harmonika urovne[4], int64_t od,
                  int64_t po, int64_t pocty[4], Kopie kopie) {
  if (!VejdouSeRadky(text, urovne))
    std::abort();  // the endings would overrun their compartments
  ZpusobPsani* napsatBeh = VybratZpusob(kopie == Kopie::Siroka);
  Radky radky;
  radky.zaCislem = text + 2;  // after the leading "%d"
  radky.urovne = urovne;
  radky.konecRadku = KonecRadku();
  radky.dalsi = od;
  radky.cislic = SIZE_MAX;  // no count of digits: the endings are made anew
  NovaDesitka(radky);

  while (radky.dalsi <= po) {
    int64_t pocet = std::min(kBeh - radky.dalsi % 10, po - radky.dalsi + 1);
    uint16_t hody[kBeh];
    DalsiHody(hody, static_cast<size_t>(pocet));
    char* zacatek = MistoVeVystupu(static_cast<size_t>(pocet) * kPrihradka);
    char* konec = napsatBeh(radky, zacatek, hody, pocet, pocty);
    Zapsano(static_cast<size_t>(konec - zacatek));
  }
}
