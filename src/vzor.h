// What the game's rolls are held to: the C library's rand(), where the
// build's C library is one whose generator the game computes in place
// (generator.h), or calls rand() itself. At start the game draws the first
// block both ways for its seed; where they differ, it runs against another
// C library than it was built for, and draws with rand() from then on, so
// that it never shows a sequence other than its rand()'s. The web build
// draws the Linux game's rolls, whatever its own C library's rand() draws:
// its copy of glibc's generator is the reference itself.
#pragma once

#include <cstdint>

// Seeds the game's generator and the reference with `seminko`: whether the
// generator draws the reference's rolls for it.
bool ZasetSVzorem(unsigned seminko);

// The reference's next kBlok rolls, each its rand() % 10000.
void BlokVzoru(uint16_t* kam);
