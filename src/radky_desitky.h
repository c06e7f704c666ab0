// Making the lines of a run of crates: the innermost work of opening crates
// (radky_beden.cc). radky_desitky.cc makes the pieces of the lines and
// writes them, in plain C++ that every processor's compiler makes fast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "harmoniky.h"

// The rolls of a run of crates are drawn before any of their lines is made,
// so that drawing and writing each keep to their own loop. A run ends with
// a ten of crate numbers, so the next one begins a new ten.
constexpr int64_t kBeh = 250;
// The tiers of a run are counted in 16 bits.
static_assert(kBeh <= UINT16_MAX, "a run too long for its counts");

// A crate line is its beginning (the text's colour, where colours are
// bytes among the text) and the number's leading digits (all but the last
// one), and then an ending: the last digit, the text after the number,
// the tier's colour and word, and the line end. The beginning stays the
// same for ten crates, so each line is it and one of forty ready endings,
// one for each last digit and tier.
//
// Each ending lies in a compartment of its own: its line with a zero byte
// for each byte of the beginning, so that the beginning goes over them
// with one OR, and the line's length in its last 8 bytes. A line is copied
// as the first 32 bytes of its compartment, or as the whole compartment
// once some line is longer than 32 bytes; what is copied past the line's
// end, the next line writes over.
constexpr size_t kPrihradka = 64;
constexpr size_t kMistoDelky = kPrihradka - sizeof(uint64_t);
// Where in its row a crate's ending lies, 0 to 3 compartments, is a byte.
static_assert(3 * kPrihradka <= UINT8_MAX, "an ending's place must fit a byte");

// A line's beginning as text in its low bytes, and zeros after it, in two
// halves of 16 bytes: a vector register on x86-64 and ARM, two words each
// in WebAssembly and elsewhere. A loop over its bytes was 6% slower here
// and twice as slow in WebAssembly, which has no vectors without asking;
// one over four words, four times as slow here, where GCC kept them on
// the stack; a 32-byte vector needs AVX2 to be one register, and stack
// slots aligned as MinGW does not keep them. It is counted up by adding
// halves with 1 in the byte of the last leading digit: that byte alone
// grows, on either byte order, as it is below '9'.
typedef uint64_t Pulka __attribute__((vector_size(16)));
struct Predpona {
  Pulka pulky[2];
};
static_assert(sizeof(Predpona) == 32, "a line's first 32 bytes, at once");
// The leading digits of a 10-digit number after a colour of this many bytes
// at most.
constexpr size_t kNejdelsiPredCislem = sizeof(Predpona) - 9;

// Where the lines of a turn have got to.
struct Radky {
  char konce[10][4 * kPrihradka];  // by last digit, then tier
  bool dlouhe;                     // some line is longer than 32 bytes
  Predpona predpona;               // the beginning of this ten
  Predpona jednotka;               // adds one to the last leading digit
  size_t cislic;                   // leading digits there are
  int64_t dalsi;                   // the next crate's number
  const char* predCislem;     // before the number: the text's colour, or ""
  const char* zaCislem;       // the text after the number
  const char* predSlovem[4];  // before each tier's word: its colour, or ""
  const Harmonika* urovne;    // whose words end the lines
  const char* konecRadku;
};

// Makes the beginning of the ten that `dalsi` begins, and the endings anew
// when the number of digits has changed. The line's pieces must fit its
// compartment (DelkaRadku) and the beginning its vector.
void NovaDesitka(Radky& radky);

// The longest line of a 10-digit number that `radky` makes.
size_t DelkaRadku(const Radky& radky);

// Writes at `kam` the lines of the `pocet` crates (kBeh at most) whose
// rolls are `hody`, adds them to `pocty` by tier, and returns where the
// next line goes.
char* NapsatBeh(Radky& radky, char* kam, const uint16_t* hody, int64_t pocet,
                int64_t pocty[4]);
