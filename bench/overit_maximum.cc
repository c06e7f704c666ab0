// Reads the transcript of a game whose first turn opened N crates (N on the
// command line) from standard input, as fast as a pipe gives it, and checks
// that the turn opened exactly N crates numbered 1 to N, each with a tier
// word; that the turn summary adds up to N and to what the crate lines
// showed; that the game went on to the next count prompt; and that the
// final statement counts the N crates.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static int64_t pocet;          // crates the turn must open
static int64_t beden;          // crate lines read
static int64_t urovni[4];      // crate lines of each tier
static int64_t souhrn[4];      // the summary's count of each tier
static bool chyba;             // a crate line out of place
static char cislo[24] = "1";   // the number the next crate line must have
static size_t delkaCisla = 1;  //
static enum {
  PredBednami,
  Bedny,
  PredSouhrnem,
  Souhrn,
  PredVyzvou,
  PredKoncem,
  Hotovo
} faze;
static bool souhrnSedi, vyzva;

static bool ZacinaNa(const char* radek, size_t delka, const char* zacatek) {
  size_t n = std::strlen(zacatek);
  return delka >= n && std::memcmp(radek, zacatek, n) == 0;
}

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

static void Radek(const char* radek, size_t delka) {
  switch (faze) {
    case PredBednami:
      if (delka == 9 && std::memcmp(radek, "Je to tu!", 9) == 0)
        faze = Bedny;
      break;
    case Bedny:
      if (delka == 0)
        faze = PredSouhrnem;
      else
        Bedna(radek, delka);
      break;
    case PredSouhrnem:
      if (ZacinaNa(radek, delka, "To znamena, ze jste dohromady"))
        faze = Souhrn;
      break;
    case Souhrn: {
      if (delka == 0) {
        souhrnSedi = true;
        for (int u = 0; u < 4; u++)
          souhrnSedi &= souhrn[u] == urovni[u];
        faze = PredVyzvou;
        break;
      }
      std::string text(radek, delka);
      char* konec;
      long long kolik = std::strtoll(text.c_str(), &konec, 10);
      static const char* const kKmeny[] = {" bezn", " vzacn", " epick",
                                           " legendarn"};
      for (int u = 0; u < 4; u++)
        if (ZacinaNa(konec, std::strlen(konec), kKmeny[u]))
          souhrn[u] += kolik;
      break;
    }
    case PredVyzvou:
      if (ZacinaNa(radek, delka, "Kolik beden si prejet otevrit?")) {
        vyzva = true;
        faze = PredKoncem;
      }
      break;
    case PredKoncem: {
      std::string celkem =
          "Celkem jste otevreli " + std::to_string(pocet) + " beden.";
      if (ZacinaNa(radek, delka, celkem.c_str()))
        faze = Hotovo;
      break;
    }
    case Hotovo:
      break;
  }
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

  bool dobre = true;
  auto Bod = [&](bool splneno, const std::string& co) {
    std::printf("%s  %s\n", splneno ? "ok    " : "FAILED", co.c_str());
    dobre &= splneno;
  };
  std::string posledni(cislo, delkaCisla);  // one past the last line read
  Bod(beden == pocet && !chyba, "crate lines numbered 1 to " +
                                    std::to_string(pocet) +
                                    ", each with a "
                                    "tier word: " +
                                    std::to_string(beden) + " read" +
                                    (chyba ? ", some out of place" : ""));
  Bod(beden == pocet, "the last crate line is numbered " +
                          std::to_string(pocet) + " (next would be " +
                          posledni + ")");
  Bod(souhrnSedi && souhrn[0] + souhrn[1] + souhrn[2] + souhrn[3] == pocet,
      "the summary adds up to " + std::to_string(pocet) + ": " +
          std::to_string(souhrn[0]) + " + " + std::to_string(souhrn[1]) +
          " + " + std::to_string(souhrn[2]) + " + " +
          std::to_string(souhrn[3]));
  Bod(vyzva, "the game goes on to the next count prompt");
  Bod(faze == Hotovo,
      "the final statement counts the " + std::to_string(pocet) + " crates");
  return dobre ? 0 : 1;
}
