// srand and rand as glibc has them, for the web build: emscripten's C
// library draws another sequence, and the page's game draws the Linux
// game's. Plainly one draw a call, as the library computes it; the game's
// own generator (generator-glibc.cc) is checked against it at start.
#include <cstdint>

static uint32_t r[34];
static int i;  // the place of the next word in r, from 0 to 33

extern "C" int rand() {
  // r[i] is the word 34 places back; r[i - 31] and r[i - 3] in a ring.
  uint32_t slovo = r[(i + 3) % 34] + r[(i + 31) % 34];
  r[i] = slovo;
  i = (i + 1) % 34;
  return static_cast<int>(slovo >> 1);
}

extern "C" void srand(unsigned seminko) {
  int32_t slovo = static_cast<int32_t>(seminko);
  if (slovo == 0)
    slovo = 1;
  r[0] = static_cast<uint32_t>(slovo);
  for (int k = 1; k < 31; k++) {
    // 16807 times the last word modulo 2^31 - 1, as Schrage computes it.
    int32_t hi = slovo / 127773, lo = slovo % 127773;
    slovo = 16807 * lo - 2836 * hi;
    if (slovo < 0)
      slovo += 2147483647;
    r[k] = static_cast<uint32_t>(slovo);
  }
  for (int k = 31; k < 34; k++)
    r[k] = r[k - 31];
  i = 0;
  for (int k = 0; k < 310; k++)
    rand();
}
