// A platform for the console's tests and the fuzz target: standard input
// read from a string, standard output written to one, and the screen of
// a pipe, a terminal or a Windows console, as a test asks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platforma.h"

// What SpustitPlatformu finds: a pipe or a file, unless a test says other.
extern Obrazovka falesnaObrazovka;

// Standard input from now on: `text`, handed over at most `poKouscich`
// bytes a read, then its end.
void FalesnyVstup(std::string text, size_t poKouscich = 64 * 1024);

// Standard input as a terminal gives it: each part in turn, each followed
// by one read that gives nothing, as Ctrl+D gives; after the last part, its
// end for good.
void FalesnyVstup(std::vector<std::string> casti);

// Standard output refuses every write with this error while it is not 0.
extern int falesnaChybaVystupu;

// What reached standard output since the last call. A colour shows as
// <barva> and a clearing as <cls>: among the text where they are bytes,
// and as [barva] and [cls] when they are calls.
std::string FalesnyVystup();

// The writes that made what FalesnyVystup gave last: where each ended in
// it, and the colour the console said was in force after it.
struct FalesnyZapis {
  size_t konec;
  int barva;
};
std::vector<FalesnyZapis> FalesneZapisy();
