#include "vynechani.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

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

// Walks `text` to `konec`, its colours into `barvy`; false (`barvy` no
// longer known) at anything but text, line ends, SGR colours and the
// cursor's home and erasing.
static bool Projit(const char* text, const char* konec, Barvy& barvy) {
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
      return barvy.znam = false;
    }
    if (znak != 0x1b || p + 1 >= konec || p[1] != '[')
      return barvy.znam = false;
    // A foreground of two digits, most of what the game writes, at once.
    if (konec - p >= 5 && p[4] == 'm' && p[2] >= '0' && p[2] <= '9' &&
        p[3] >= '0' && p[3] <= '9') {
      int parametr = (p[2] - '0') * 10 + (p[3] - '0');
      if (Popredi(parametr) && parametr != 39) {
        barvy.popredi = parametr;
        p += 5;
        continue;
      }
    }
    int parametry[4];
    int pocet = 0;
    int cislo = 0;
    const char* q = p + 2;
    for (; q < konec && ((*q >= '0' && *q <= '9') || *q == ';'); q++) {
      if (*q == ';') {
        if (pocet == 3)
          return barvy.znam = false;
        parametry[pocet++] = cislo;
        cislo = 0;
      } else if (cislo < 1000) {
        cislo = cislo * 10 + (*q - '0');
      }
    }
    if (q >= konec)
      return barvy.znam = false;
    parametry[pocet++] = cislo;
    if (*q == 'm') {
      for (int i = 0; i < pocet; i++) {
        if (parametry[i] == 0)
          barvy.popredi = barvy.pozadi = -1;
        else if (Popredi(parametry[i]))
          barvy.popredi = parametry[i] == 39 ? -1 : parametry[i];
        else if (Pozadi(parametry[i]))
          barvy.pozadi = parametry[i] == 49 ? -1 : parametry[i];
        else
          return barvy.znam = false;
      }
    } else if (*q != 'H' && *q != 'J' && *q != 'K') {
      return barvy.znam = false;
    }
    p = q + 1;
  }
  return true;
}

size_t Vynechat(const char* text, size_t delka, size_t presah, Barvy& barvy,
                char* predpona, size_t& delkaPredpony) {
  delkaPredpony = 0;
  if (presah == 0 || !barvy.znam)
    return 0;
  // The point: after the line end that is `presah` from the last. The
  // line ends are counted 8 bytes at a time up to the 8 that hold it.
  size_t od = 0;
  size_t zbyva = presah;
  size_t i = delka;
  for (; i >= 8; i -= 8) {
    size_t pocet = static_cast<size_t>(
        __builtin_popcountll(KonceRadku(Osm(text + i - 8))));
    if (pocet >= zbyva)
      break;
    zbyva -= pocet;
  }
  for (; i > 0; i--) {
    if (text[i - 1] == '\n' && --zbyva == 0) {
      od = i;
      break;
    }
  }
  // Nothing is left out where anything but the game's own sequences comes,
  // before the point or after it (a scroll region would keep lines).
  Barvy naMiste = barvy;
  if (!Projit(text, text + od, naMiste) ||
      !Projit(text + od, text + delka, barvy = naMiste)) {
    barvy.znam = false;
    return 0;
  }
  if (od == 0)
    return 0;
  char* kam = predpona;
  *kam++ = '\x1b';
  *kam++ = '[';
  *kam++ = '0';
  for (int parametr : {naMiste.popredi, naMiste.pozadi}) {
    if (parametr < 0)
      continue;
    *kam++ = ';';
    if (parametr >= 100)
      *kam++ = '1';
    *kam++ = static_cast<char>('0' + parametr / 10 % 10);
    *kam++ = static_cast<char>('0' + parametr % 10);
  }
  *kam++ = 'm';
  delkaPredpony = static_cast<size_t>(kam - predpona);
  return od;
}
