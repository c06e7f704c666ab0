// For a test: a C library whose rand() draws another sequence than the one
// the game was built for, to put in front of the game with LD_PRELOAD. The
// game must notice at start and show this library's rolls.
#pragma once

// The next value of the sequence from `stav`, as this rand() gives it:
// 15 bits of a linear congruential generator other than any C library's.
inline int JinyRand(unsigned& stav) {
  stav = stav * 69069u + 1u;
  return static_cast<int>(stav >> 17);
}
