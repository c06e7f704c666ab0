// What the console needs of the system it runs on. Each platform has one
// file that defines all of it (platforma-posix.cc, platforma-win32.cc,
// platforma-web.cc);
// the console's tests and the fuzz target stand on a fake
// (falesna_platforma.cc). Nothing here calls back into the console.
#pragma once

#include <cstddef>

// How standard output shows the screens, as the platform found it.
struct Obrazovka {
  // Colours show: a terminal or a console does; a pipe, a file or a
  // player who set NO_COLOR does not.
  bool barvy;
  // Colours and clearing are calls that act at once (a Windows console),
  // not bytes among the text: the console sends all it holds before each,
  // so that the text written before keeps its colour and its screen.
  bool volanim;
  // What ends a line out there: "\n", or "\r\n" where the system leaves
  // line ends to the program (Windows).
  const char* konecRadku;
};

// Looks at standard output once, before the game writes anything, and sets
// up what the platform needs while the game runs.
Obrazovka SpustitPlatformu();

// After the game's last text is sent: the terminal gets its own colours
// back where the game changed them. Returns as ZapsatVystup does.
int UkoncitPlatformu();

// The most bytes that ZobrazitBarvu or SmazatObrazovku write.
constexpr size_t kNejviceZnaku = 16;

// Makes `barva` the colour of the text that follows, where `predtim` is
// the colour in force before it (-1 where the game has set none): a
// console character attribute, whose bits 0 to 3 are blue, green, red and
// intensity, bits 4 to 7 the background the same way; only the low 16 bits
// count. Writes the bytes that do it at `kam` and returns how many, the
// same bytes for the same colours wherever they go, and records nothing;
// or makes the call and returns 0. The console owns the colour in force.
size_t ZobrazitBarvu(int barva, int predtim, char* kam);

// Leaves an empty screen for the next text, the colour in force staying;
// the bytes or the call as for ZobrazitBarvu.
size_t SmazatObrazovku(char* kam);

// Writes all of `delka` bytes to standard output, waiting as long as it
// takes; `barva` is the colour in force after them (-1 for the terminal's
// own), which the output has once they are written. Returns 0 once they
// are written, or the system's error (an errno value) where it refuses
// them: a full disk, a closed pipe, a terminal gone.
int ZapsatVystup(const char* text, size_t delka, int barva);

// Reads what standard input has, up to `kolik` bytes; 0 once it has ended
// or cannot be read.
size_t CistVstup(char* kam, size_t kolik);
