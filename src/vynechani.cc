#include "vynechani.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "sekvence.h"

constexpr size_t kDelkaSmazani = sizeof kSmazatTerminal - 1;

static bool Popredi(int p) {
  return (p >= 30 && p <= 37) || (p >= 90 && p <= 97) || p == 39;
}
static bool Pozadi(int p) {
  return (p >= 40 && p <= 47) || (p >= 100 && p <= 107) || p == 49;
}

// The 8 bytes at `p`, the first of them the lowest, whatever the
// processor's byte order.
static uint64_t Osm(const char* p) {
  uint64_t x;
  std::memcpy(&x, p, sizeof x);
  return __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? __builtin_bswap64(x) : x;
}

constexpr uint64_t kJedna = 0x0101010101010101u;
constexpr uint64_t kHorni = 0x8080808080808080u;

// Of the 8 bytes of `x`, the first below 0x20 or at 0xc2 (all else is
// text to be passed over) has the top bit of its byte set, and no byte
// before it has; 0 where there is none.
static uint64_t NecoVOsmi(uint64_t x) {
  uint64_t c2 = x ^ (0xc2 * kJedna);
  return (((x - 0x20 * kJedna) & ~x) | ((c2 - kJedna) & ~c2)) & kHorni;
}

// The top bit of each of the 8 bytes of `x` that is a line end.
static uint64_t KonceRadku(uint64_t x) {
  uint64_t y = x ^ ('\n' * kJedna);
  return ~(((y & ~kHorni) + ~kHorni) | y) & kHorni;
}

static bool JeText(char znak) {
  return static_cast<unsigned char>(znak) >= 0x20 &&
         static_cast<unsigned char>(znak) != 0xc2;
}

static bool Neznamy(Vystup& vystup) {
  vystup.stav = Vystup::Neznamy;
  return false;
}

// Walks `text` to `konec`, its colours into `vystup`; false, and Neznamy,
// at anything but text, line ends, SGR colours and the game's clearing.
// The clearing counts only whole: it leaves the same empty screen and
// scrollback whatever came before it, where the cursor's home alone would
// let the next lines write over rows that came before.
static bool Projit(const char* text, const char* konec, Vystup& vystup) {
  const char* p = text;
  while (p < konec) {
    // Text is passed over 8 bytes at a time, straight to the first byte of
    // the 8 that is not text.
    if (konec - p >= 8) {
      uint64_t neco = NecoVOsmi(Osm(p));
      if (neco == 0) {
        p += 8;
        continue;
      }
      p += __builtin_ctzll(neco) / 8;
    } else if (JeText(*p)) {
      p++;
      continue;
    }
    unsigned char znak = static_cast<unsigned char>(*p);
    if (znak == '\n') {
      p++;
      continue;
    }
    if (znak == 0xc2) {  // U+0080 to U+009F are C1 controls to the terminal
      if (p + 1 < konec && (static_cast<unsigned char>(p[1]) < 0x80 ||
                            static_cast<unsigned char>(p[1]) > 0x9f)) {
        p++;
        continue;
      }
      return Neznamy(vystup);
    }
    if (znak != 0x1b || p + 1 >= konec || p[1] != '[')
      return Neznamy(vystup);
    // A foreground of two digits, most of what the game writes, at once.
    if (konec - p >= 5 && p[4] == 'm' && p[2] >= '0' && p[2] <= '9' &&
        p[3] >= '0' && p[3] <= '9') {
      int parametr = (p[2] - '0') * 10 + (p[3] - '0');
      if (Popredi(parametr) && parametr != 39) {
        vystup.popredi = parametr;
        p += 5;
        continue;
      }
    }
    if (static_cast<size_t>(konec - p) >= kDelkaSmazani && p[2] == 'H' &&
        std::memcmp(p, kSmazatTerminal, kDelkaSmazani) == 0) {
      p += kDelkaSmazani;
      continue;
    }
    int parametry[4];
    int pocet = 0;
    int cislo = 0;
    const char* q = p + 2;
    for (; q < konec && ((*q >= '0' && *q <= '9') || *q == ';'); q++) {
      if (*q == ';') {
        if (pocet == 3)
          return Neznamy(vystup);
        parametry[pocet++] = cislo;
        cislo = 0;
      } else if (cislo < 1000) {
        cislo = cislo * 10 + (*q - '0');
      }
    }
    if (q >= konec)
      return Neznamy(vystup);
    parametry[pocet++] = cislo;
    if (*q != 'm')
      return Neznamy(vystup);
    for (int i = 0; i < pocet; i++) {
      if (parametry[i] == 0)
        vystup.popredi = vystup.pozadi = -1;
      else if (Popredi(parametry[i]))
        vystup.popredi = parametry[i] == 39 ? -1 : parametry[i];
      else if (Pozadi(parametry[i]))
        vystup.pozadi = parametry[i] == 49 ? -1 : parametry[i];
      else
        return Neznamy(vystup);
    }
    p = q + 1;
  }
  return true;
}

// Where the line end that is `pocet` from the last of the `delka` bytes at
// `text` is, and the byte after it; kZadny where there are fewer. The line
// ends are counted 8 bytes at a time up to the 8 that hold it.
static size_t PoKonciRadku(const char* text, size_t delka, size_t pocet) {
  if (pocet == 0)
    return kZadny;
  size_t zbyva = pocet;
  size_t i = delka;
  for (; i >= 8; i -= 8) {
    size_t vOsmi = static_cast<size_t>(
        __builtin_popcountll(KonceRadku(Osm(text + i - 8))));
    if (vOsmi >= zbyva)
      break;
    zbyva -= vOsmi;
  }
  for (; i > 0; i--) {
    if (text[i - 1] == '\n' && --zbyva == 0)
      return i;
  }
  return kZadny;
}

static Predpona PredponaBarev(const Vystup& vystup) {
  Predpona predpona;
  char* kam = predpona.bajty;
  *kam++ = '\x1b';
  *kam++ = '[';
  *kam++ = '0';
  for (int parametr : {vystup.popredi, vystup.pozadi}) {
    if (parametr < 0)
      continue;
    *kam++ = ';';
    if (parametr >= 100)
      *kam++ = '1';
    *kam++ = static_cast<char>('0' + parametr / 10 % 10);
    *kam++ = static_cast<char>('0' + parametr % 10);
  }
  *kam++ = 'm';
  predpona.delka = static_cast<size_t>(kam - predpona.bajty);
  return predpona;
}

Rez Vynechat(const char* text, size_t delka, size_t presah, size_t radku,
             Vystup& vystup) {
  Rez rez;
  if (presah == 0 || vystup.stav == Vystup::Neznamy)
    return rez;
  size_t od = PoKonciRadku(text, delka, presah);
  if (od == kZadny)
    od = 0;
  size_t nahled = PoKonciRadku(text, delka, radku);
  if (nahled != kZadny && nahled < od)
    nahled = kZadny;
  // Nothing is left out where anything but the game's own sequences comes,
  // before the point or after it (a scroll region would keep lines).
  const char* konec = text + delka;
  Vystup naMiste = vystup;
  if (!Projit(text, text + od, naMiste)) {
    vystup = naMiste;
    return rez;
  }
  Vystup naNahledu = naMiste;
  if (nahled != kZadny && !Projit(text + od, text + nahled, naNahledu)) {
    vystup = naNahledu;
    return rez;
  }
  vystup = nahled != kZadny ? naNahledu : naMiste;
  if (!Projit(nahled != kZadny ? text + nahled : text + od, konec, vystup))
    return rez;
  if (od > 0) {
    rez.vynechat = od;
    rez.barvy = PredponaBarev(naMiste);
  }
  if (nahled != kZadny) {
    rez.nahled = nahled;
    rez.barvyNahledu = PredponaBarev(naNahledu);
  }
  return rez;
}
