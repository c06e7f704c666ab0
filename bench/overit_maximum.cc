// Reads the transcript of a game whose first turn opened N crates (N on the
// command line) from standard input, as fast as a pipe gives it, and checks
// that the turn opened exactly N crates numbered 1 to N, each with a tier
// word, and that all the rest is byte for byte what such a game writes
// (prepis.cc): the intro and the count screen, the turn summary of the
// tiers the crate lines showed, the next count screen, and the final
// statement of the N crates.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "prepis.h"

static int64_t pocet;          // crates the turn must open
static int64_t beden;          // crate lines read
static int64_t urovni[4];      // crate lines of each tier
static bool chyba;             // a crate line out of place
static char cislo[24] = "1";   // the number the next crate line must have
static size_t delkaCisla = 1;  //
static enum { PredBednami, Bedny, PoBednach } faze;
static std::string ostatni;  // the transcript but the crate lines

static void DalsiCislo() {
  size_t i = delkaCisla;
  while (i > 0 && cislo[i - 1] == '9')
    cislo[--i] = '0';
  if (i == 0) {
    std::memmove(cislo + 1, cislo, delkaCisla);
    cislo[0] = '1';
    delkaCisla++;
  } else {
    cislo[i - 1]++;
  }
}

static void Bedna(const char* radek, size_t delka) {
  static const char* const kSlova[] = {"bezna", "vzacna", "epicka",
                                       "legendarni!"};
  const size_t sipka = std::strlen(". bedna -> ");
  if (delka < delkaCisla + sipka ||
      std::memcmp(radek, cislo, delkaCisla) != 0 ||
      std::memcmp(radek + delkaCisla, ". bedna -> ", sipka) != 0) {
    chyba = true;
    return;
  }
  const char* slovo = radek + delkaCisla + sipka;
  size_t delkaSlova = delka - delkaCisla - sipka;
  for (int u = 0; u < 4; u++) {
    if (delkaSlova == std::strlen(kSlova[u]) &&
        std::memcmp(slovo, kSlova[u], delkaSlova) == 0) {
      urovni[u]++;
      beden++;
      DalsiCislo();
      return;
    }
  }
  chyba = true;
}

// A line of the transcript, its line end cut off.
static void Radek(const char* radek, size_t delka) {
  if (faze == Bedny && delka > 0) {
    Bedna(radek, delka);
    return;
  }
  if (faze == Bedny)
    faze = PoBednach;  // the empty line the rule begins with
  ostatni.append(radek, delka);
  ostatni += '\n';
  if (faze == PredBednami && delka == 9 &&
      std::memcmp(radek, "Je to tu!", 9) == 0)
    faze = Bedny;
}

int main(int argc, char** argv) {
  pocet = argc > 1 ? std::atoll(argv[1]) : 2147483647;
  static char blok[1 << 20];
  std::string kus;  // a line cut by the end of a block
  size_t precteno;
  while ((precteno = std::fread(blok, 1, sizeof blok, stdin)) > 0) {
    size_t radek = 0;
    for (const char* lf; (lf = static_cast<const char*>(std::memchr(
                              blok + radek, '\n', precteno - radek)));) {
      size_t delka = static_cast<size_t>(lf - blok) - radek;
      if (kus.empty()) {
        Radek(blok + radek, delka);
      } else {
        kus.append(blok + radek, delka);
        Radek(kus.data(), kus.size());
        kus.clear();
      }
      radek += delka + 1;
    }
    kus.append(blok + radek, precteno - radek);
  }
  ostatni += kus;  // the last prompt, which no line end follows

  Prepis ocekavany([] { return 0; });  // draws no roll: no crate line
  ocekavany.Uvod().Zadani().OtevreniBezRadku(urovni).Zadani().Konec();

  bool dobre = true;
  auto Bod = [&](bool splneno, const std::string& co) {
    std::printf("%s  %s\n", splneno ? "ok    " : "FAILED", co.c_str());
    dobre &= splneno;
  };
  std::string posledni(cislo, delkaCisla);  // one past the last line read
  Bod(beden == pocet && !chyba,
      "crate lines numbered 1 to " + std::to_string(pocet) +
          ", each with a tier word: " + std::to_string(beden) + " read" +
          (chyba ? ", some out of place" : ""));
  Bod(beden == pocet, "the last crate line is numbered " +
                          std::to_string(pocet) + " (next would be " +
                          posledni + ")");
  size_t rozdil = 0;
  const std::string& text = ocekavany.Text();
  while (rozdil < ostatni.size() && rozdil < text.size() &&
         ostatni[rozdil] == text[rozdil])
    rozdil++;
  Bod(ostatni == text,
      "all but the crate lines is the transcript of such a game, byte for "
      "byte: the intro, the count screen, a summary of " +
          std::to_string(urovni[0]) + " + " + std::to_string(urovni[1]) +
          " + " + std::to_string(urovni[2]) + " + " +
          std::to_string(urovni[3]) +
          ", the next count screen, the final statement" +
          (ostatni == text
               ? ""
               : " (they part at byte " + std::to_string(rozdil) + ": \"" +
                     ostatni.substr(rozdil, 40) + "\" where \"" +
                     text.substr(rozdil, 40) + "\" belongs)"));
  return dobre ? 0 : 1;
}
