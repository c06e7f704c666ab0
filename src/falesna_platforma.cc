/*
 * Stands in for the platform: reads come from queued strings and writes are appended to a string.
 * Colours and screen clears appear as readable markers, either among the bytes or as separate call
 * records, and each write's end position and colour are logged. FalesnyVystup hands out and clears
 * the output, and FalesneZapisy then returns the log of that same output.
 */
#include "falesna_platforma.h"

#include <algorithm>
#include <cstring>

Obrazovka falesnaObrazovka = {false, false, "\n"};
int falesnaChybaVystupu = 0;

static std::vector<std::string> vstup;  // the parts still to be read
static size_t vstupPrecteno;            // of the first of them
static size_t vstupPoKouscich;
static std::string vystup;
static std::vector<FalesnyZapis> zapisy, zapisyVydane;

void FalesnyVstup(std::string text, size_t poKouscich) {
  vstup = {std::move(text)};
  vstupPrecteno = 0;
  vstupPoKouscich = poKouscich;
}

void FalesnyVstup(std::vector<std::string> casti) {
  vstup = std::move(casti);
  vstupPrecteno = 0;
  vstupPoKouscich = 64 * 1024;
}

std::string FalesnyVystup() {
  std::string napsany;
  // Swapping empties the output for the next round; the write log moves to zapisyVydane and the
  // old log is cleared.
  napsany.swap(vystup);
  zapisyVydane.swap(zapisy);
  zapisy.clear();
  return napsany;
}

std::vector<FalesnyZapis> FalesneZapisy() { return zapisyVydane; }

Obrazovka SpustitPlatformu() { return falesnaObrazovka; }

int UkoncitPlatformu() { return 0; }

// The bytes `text`, or the call it stands for.
static size_t Ukazat(const std::string& text, char* kam) {
  if (falesnaObrazovka.volanim) {
    // When the colour is set by a call, no bytes go into the buffer and the marker is added to the
    // output directly.
    vystup += "[" + text + "]";
    return 0;
  }
  std::string vPasmu = "<" + text + ">";
  std::memcpy(kam, vPasmu.data(), vPasmu.size());
  return vPasmu.size();
}

size_t ZobrazitBarvu(int barva, int, char* kam) {
  return Ukazat(std::to_string(barva), kam);
}

size_t SmazatObrazovku(char* kam) {
  if (!falesnaObrazovka.barvy) {
    *kam = '\f';
    return 1;
  }
  return Ukazat("cls", kam);
}

int ZapsatVystup(const char* text, size_t delka, int barva) {
  if (falesnaChybaVystupu != 0)
    return falesnaChybaVystupu;
  vystup.append(text, delka);
  // The end position is the output size after this write, so the log divides the text that
  // FalesnyVystup returns.
  zapisy.push_back({vystup.size(), barva});
  return 0;
}

size_t CistVstup(char* kam, size_t kolik) {
  if (vstup.empty())
    return 0;
  const std::string& cast = vstup.front();
  // Never more than the caller asked for, the chunk size, or what is left of the current part.
  size_t delka =
      std::min({kolik, vstupPoKouscich, cast.size() - vstupPrecteno});
  std::memcpy(kam, cast.data() + vstupPrecteno, delka);
  vstupPrecteno += delka;
  // A read that finds a part used up returns 0 once and moves to the next part; the last part
  // stays, so every later read also returns 0.
  if (delka == 0 && vstup.size() > 1) {  // the part's end, read once
    vstup.erase(vstup.begin());
    vstupPrecteno = 0;
  }
  return delka;
}
