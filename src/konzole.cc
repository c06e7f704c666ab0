#include "konzole.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platforma.h"

static Obrazovka obrazovka;

// The colour last set, so that setting it again writes nothing; -1 when
// none is known, so that the first colour is always set.
static int barvaVPlatnosti;

static char vystup[kVelikostVystupu];
static size_t vystupObsazeno;  // never past the buffer's end

// Input read from the system but not yet taken by the game: whatever a read
// leaves here is pending for the next one, across screens.
static char vstup[64 * 1024];
static size_t vstupZacatek, vstupKonec;
// Once a read has given nothing, input has ended for good, as C's stdio
// has it: a terminal tells of its end once for each Ctrl+D, and a player
// who pressed it once must not have to press it at every later read.
static bool vstupSkoncil;

void SpustitKonzoli() {
  obrazovka = SpustitPlatformu();
  if (std::strlen(obrazovka.konecRadku) > kNejdelsiKonecRadku)
    std::abort();  // the crate lines have no room for it
  barvaVPlatnosti = -1;
  vystupObsazeno = 0;
  vstupZacatek = vstupKonec = 0;
  vstupSkoncil = false;
}

// Text that standard output refuses is lost, and so would be every screen
// after it: the game ends at once, saying why on standard error as the
// system's own tools do, and its status says it failed.
static void Zkontrolovat(int chyba) {
  if (chyba == 0)
    return;
  std::fprintf(stderr, "truhlovypraskovac: chyba zapisu: %s\n",
               std::strerror(chyba));
  std::exit(1);
}

void UkoncitKonzoli() {
  Odeslat();
  Zkontrolovat(UkoncitPlatformu());
}

bool UkazujeBarvy() { return obrazovka.barvy; }

const char* KonecRadku() { return obrazovka.konecRadku; }

void Odeslat() {
  Zkontrolovat(ZapsatVystup(vystup, vystupObsazeno, barvaVPlatnosti));
  vystupObsazeno = 0;
}

char* MistoVeVystupu(size_t kolik) {
  if (kolik > kVelikostVystupu - vystupObsazeno)
    Odeslat();
  return vystup + vystupObsazeno;
}

void Zapsano(size_t kolik) { vystupObsazeno += kolik; }

void NastavitBarvu(int barva) {
  barva &= 0xffff;
  if (!obrazovka.barvy || barva == barvaVPlatnosti)
    return;
  if (obrazovka.volanim)
    Odeslat();
  Zapsano(ZobrazitBarvu(barva, barvaVPlatnosti, MistoVeVystupu(kNejviceZnaku)));
  barvaVPlatnosti = barva;
}

static_assert(kNejviceZnaku <= kNejdelsiPrechod, "a colour's bytes must fit");

int PrechodBarvy(int z, int na, char* kam) {
  z &= 0xffff;
  na &= 0xffff;
  if (!obrazovka.barvy || obrazovka.volanim)
    return -1;
  if (z == na)
    return 0;
  // The platform's bytes for a change of colour are the same wherever they
  // go.
  return static_cast<int>(ZobrazitBarvu(na, z, kam));
}

void BarvaNapsana(int barva) { barvaVPlatnosti = barva & 0xffff; }

void VycistitObrazovku() {
  if (obrazovka.volanim)
    Odeslat();
  Zapsano(SmazatObrazovku(MistoVeVystupu(kNejviceZnaku)));
}

static void NapsatPresne(const char* text, size_t delka) {
  if (delka > kVelikostVystupu) {
    Odeslat();
    Zkontrolovat(ZapsatVystup(text, delka, barvaVPlatnosti));
    return;
  }
  std::memcpy(MistoVeVystupu(delka), text, delka);
  Zapsano(delka);
}

void NapsatBajty(const char* text, size_t delka) {
  if (std::strcmp(obrazovka.konecRadku, "\n") == 0) {
    NapsatPresne(text, delka);
    return;
  }
  const char* konec = text + delka;
  for (const char* lf; (lf = static_cast<const char*>(std::memchr(
                            text, '\n', static_cast<size_t>(konec - text))));
       text = lf + 1) {
    NapsatPresne(text, static_cast<size_t>(lf - text));
    NapsatPresne(obrazovka.konecRadku, std::strlen(obrazovka.konecRadku));
  }
  NapsatPresne(text, static_cast<size_t>(konec - text));
}

void Napsat(const char* text) { NapsatBajty(text, std::strlen(text)); }

void NapsatRadek(const char* text) {
  Napsat(text);
  NapsatBajty("\n", 1);
}

static void NapsatCislo(int64_t cislo) {
  char znaky[24];
  char* konec = std::to_chars(znaky, znaky + sizeof znaky, cislo).ptr;
  NapsatBajty(znaky, static_cast<size_t>(konec - znaky));
}

static void NapsatCastku(double castka) {
  // %.2f of the largest double has 309 digits before the point.
  char znaky[400];
  int delka = std::snprintf(znaky, sizeof znaky, "%.2f", castka);
  NapsatBajty(znaky, static_cast<size_t>(delka));
}

void Napsat(const char* text, std::initializer_list<int64_t> cisla,
            std::initializer_list<double> castky) {
  const int64_t* cislo = cisla.begin();
  const double* castka = castky.begin();
  while (*text != '\0') {
    if (std::strncmp(text, "%d", 2) == 0 && cislo != cisla.end()) {
      NapsatCislo(*cislo++);
      text += 2;
    } else if (std::strncmp(text, "%.2f", 4) == 0 && castka != castky.end()) {
      NapsatCastku(*castka++);
      text += 4;
    } else {
      const char* pole = std::strchr(text + 1, '%');
      size_t delka =
          pole ? static_cast<size_t>(pole - text) : std::strlen(text);
      NapsatBajty(text, delka);
      text += delka;
    }
  }
}

void NapsatBanner() { NapsatRadek("\n\n======TRUHLOVYPRASKOVAC!======\n"); }

void NapsatCaru() { NapsatRadek("\n==============================\n"); }

// The next character of input without taking it, or -1 once input has
// ended. Before the game waits for input, everything it wrote is sent, so
// the player sees the prompt.
static int Nahled() {
  if (vstupZacatek == vstupKonec) {
    if (vstupSkoncil)
      return -1;
    Odeslat();
    vstupZacatek = 0;
    vstupKonec = CistVstup(vstup, sizeof vstup);
    vstupSkoncil = vstupKonec == 0;
    if (vstupSkoncil)
      return -1;
  }
  return static_cast<unsigned char>(vstup[vstupZacatek]);
}

static void Vzit() { vstupZacatek++; }

void Pauza(const char* vyzva) {
  Napsat(vyzva);
  if (Nahled() >= 0)
    Vzit();
}

static bool JeMezera(int znak) {
  return znak == ' ' || (znak >= '\t' && znak <= '\r');
}

static bool JeCislice(int znak) { return znak >= '0' && znak <= '9'; }

Cteni NacistCislo(int32_t& cislo) {
  while (JeMezera(Nahled()))
    Vzit();
  bool zaporne = Nahled() == '-';
  if (zaporne || Nahled() == '+')
    Vzit();
  if (!JeCislice(Nahled()))
    return Nahled() < 0 ? KonecVstupu : NeniCislo;

  // Digits past the 32-bit range are still all taken, however many there
  // are, so a long line of them is one entry; only the value stops growing.
  int64_t hodnota = 0;
  bool mimo = false;
  for (int znak; JeCislice(znak = Nahled()); Vzit()) {
    hodnota = hodnota * 10 + (znak - '0');
    if (hodnota > int64_t{INT32_MAX} + 1) {
      mimo = true;
      hodnota = int64_t{INT32_MAX} + 1;
    }
  }
  if (zaporne)
    hodnota = -hodnota;
  if (mimo || hodnota > INT32_MAX)
    return MimoRozsah;
  cislo = static_cast<int32_t>(hodnota);
  return Precteno;
}

void ZahoditRadek() {
  for (int znak; (znak = Nahled()) >= 0;) {
    Vzit();
    if (znak == '\n')
      return;
  }
}
