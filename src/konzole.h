// The console every screen writes through: the colour of the text that
// follows, clearing the screen, the banner and the rule that frame each
// screen, pauses, and reading the crate count. It stands on the platform
// (platforma.h), which the screens never see. Standard output refusing the
// game's text, wherever it is sent from, ends the game: one line on
// standard error says why, and the exit status is 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Once, before the intro: looks at standard output through the platform.
void SpustitKonzoli();
// Once, after the last screen: sends what waits and ends the platform.
void UkoncitKonzoli();

// Whether the output shows colours at all: a pipe or a file does not.
bool UkazujeBarvy();

// The line end of standard output, at most this long. Every "\n" the
// screens write goes out as it.
constexpr size_t kNejdelsiKonecRadku = 2;
const char* KonecRadku();

// Sets the colour of the text that follows to a console character
// attribute (platforma.h tells its bits). Setting the colour in force
// again writes nothing.
void NastavitBarvu(int barva);

// For text made ahead in the output buffer (many crate lines at once):
// writes at `kam` the bytes with which NastavitBarvu turns colour `z` into
// `na` (kNejdelsiPrechod at most) and returns how many; -1 where colours are
// not bytes among the text (no colours, a Windows console's calls).
constexpr size_t kNejdelsiPrechod = 16;
int PrechodBarvy(int z, int na, char* kam);
// Text made so, now in the buffer, has left `barva` in force.
void BarvaNapsana(int barva);

// Leaves an empty screen for the next text; the colour in force stays.
void VycistitObrazovku();

// Text waits in the output buffer until the game reads standard input or
// the buffer is full: one write of many crate lines costs far less than a
// write a line.
constexpr size_t kVelikostVystupu = 256 * 1024;

// Room for `kolik` bytes (kVelikostVystupu at most) at the end of the
// output buffer, made by sending what it holds when there is less. What
// is written there counts once Zapsano says how much it is.
char* MistoVeVystupu(size_t kolik);
void Zapsano(size_t kolik);

// Sends everything waiting in the buffer to standard output.
void Odeslat();

// Writes the text, its line ends as standard output's.
void NapsatBajty(const char* text, size_t delka);
void Napsat(const char* text);
void NapsatRadek(const char* text);

// Writes `text`, filling its %d fields from `cisla` and its %.2f fields from
// `castky`, each in turn.
void Napsat(const char* text, std::initializer_list<int64_t> cisla,
            std::initializer_list<double> castky = {});

void NapsatBanner();
void NapsatCaru();

// Writes the prompt and takes one character of input, whatever it is,
// waiting for a line if none is pending.
void Pauza(const char* vyzva);

enum Cteni { Precteno, NeniCislo, MimoRozsah, KonecVstupu };

// Reads a whole number as scanf's "%d" does: white space and line ends are
// skipped, then an optional sign and the digits after it are taken and the
// character after them stays pending. `cislo` is set only when the result
// is Precteno. NeniCislo leaves the input after the sign pending;
// MimoRozsah has taken all the digits of a number outside the signed 32-bit
// range.
Cteni NacistCislo(int32_t& cislo);

// Takes the rest of the pending line, its line end included.
void ZahoditRadek();
