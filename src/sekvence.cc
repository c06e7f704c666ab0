/*
 * Writes ANSI escape bytes that colour or clear the screen into the caller's buffer and returns
 * their count, with no terminating zero. SekvencePrechodu decides whether the background is needed
 * and hands over to SekvenceBarvy. The static_asserts keep a buffer of kNejviceZnaku bytes large
 * enough for every sequence written here.
 */
#include "sekvence.h"

#include <cstring>

#include "platforma.h"

static_assert(kNejviceZnakuBarvy <= kNejviceZnaku, "the longest colour");
static_assert(sizeof kSmazatTerminal - 1 <= kNejviceZnaku, "the longest");

// Attribute bits are blue, green, red; ANSI numbers the same colours red 1,
// green 2, blue 4.
static int Ansi(int bity) {
  // Swaps bits 0 and 2: blue 1 becomes ANSI 4, red 4 becomes 1, and green stays 2.
  return (bity & 4 ? 1 : 0) | (bity & 2 ? 2 : 0) | (bity & 1 ? 4 : 0);
}

// Foregrounds from 30 and intense ones from 90, backgrounds from 40 and 100.
size_t SekvenceBarvy(int barva, bool sPozadim, char* kam) {
  int popredi = (barva & 8 ? 90 : 30) + Ansi(barva);
  int pozadi = (barva & 0x80 ? 100 : 40) + Ansi(barva >> 4);
  char* dalsi = kam;
  *dalsi++ = '\x1b';
  *dalsi++ = '[';
  *dalsi++ = char('0' + popredi / 10);
  *dalsi++ = char('0' + popredi % 10);
  if (sPozadim) {
    *dalsi++ = ';';
    // An intense background takes three digits: attribute 0xF0 gives 100 + 7 = 107, written as
    // '1', '0', '7'.
    if (pozadi >= 100)
      *dalsi++ = '1';
    *dalsi++ = char('0' + pozadi / 10 % 10);
    *dalsi++ = char('0' + pozadi % 10);
  }
  *dalsi++ = 'm';
  return static_cast<size_t>(dalsi - kam);
}

size_t SekvencePrechodu(int barva, int predtim, char* kam) {
  bool sPozadim = predtim < 0 || (barva >> 4 & 0xf) != (predtim >> 4 & 0xf);
  return SekvenceBarvy(barva, sPozadim, kam);
}

size_t SekvenceSmazani(bool terminal, char* kam) {
  if (!terminal) {
    *kam = '\f';
    return 1;
  }
  std::memcpy(kam, kSmazatTerminal, sizeof kSmazatTerminal - 1);
  return sizeof kSmazatTerminal - 1;
}
