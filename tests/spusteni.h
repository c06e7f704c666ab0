// Runs the built game as a player or a script would, for the black-box
// tests: input from a file, output caught from a pipe (standard error in a
// file), a time limit so that
// a game that never ends fails its test instead of hanging the run.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class Prepis;

struct Spusteni {
  std::vector<std::string> prikaz;     // the game under test, unless given
  std::string vstup;                   // what standard input holds
  const char* vstupZ = nullptr;        // or a file to read instead (/dev/null)
  bool bezVstupu = false;              // or standard input closed
  const char* vystupDo = nullptr;      // a file to write to instead of the pipe
  bool zavrenaRoura = false;           // or a pipe nobody reads
  size_t precistJen = 0;               // or one closed after so many bytes
  bool ignorovatSigpipe = false;       // started with SIGPIPE ignored
  int velikostRoury = 0;               // the pipe made this large first
  std::vector<std::string> prostredi;  // NAME=value added to the environment
  int limitSekund = 60;
};

struct Beh {
  std::string vystup;     // Windows line ends, CR LF, are read as plain ones
  std::string chyby;      // standard error, its line ends read the same
  bool vcas = false;      // ended within the limit (else it was killed)
  int stav = -1;          // exit status, when it exited
  int signal = 0;         // the signal that ended it, when one did
  int velikostRoury = 0;  // of the pipe it wrote to, once it had ended
  // The seconds of the clock the run spanned: the game seeded its rolls
  // with one of them (see SekundaPred and SekundaPo).
  std::time_t od = 0, po = 0;
};

// The two ends of the bracket around a game, which must hold the second
// the game read, whichever clock it read. Linux's coarse clock, the one
// glibc's time() reads, moves once a tick and so trails the precise clock
// by up to a tick: a game that reads the precise clock (the Windows game
// under Wine does) can be a second ahead of a coarse reading taken after
// it has ended. So the start reads the coarse clock, which is never ahead
// of any clock the game reads later, and the end, read once the game has
// been waited for, reads the precise one, which is never behind.
std::time_t SekundaPred();
std::time_t SekundaPo();

Beh Spustit(const Spusteni& spusteni);
Beh Spustit(std::string vstup);

// The command that runs the game under test: the built game (under its
// emulator in a cross build), the Windows build under Wine (WINE, else
// wine on the PATH) when TRUHLOVYPRASKOVAC names an .exe, or the web build
// under Node when it names the web build's uzel.mjs. The web build's rolls
// are glibc's, as the Linux game's.
std::vector<std::string> Hra();
bool HraProWindows();
bool HraProWeb();

// The rolls of a game seeded with `seminko`, drawn as the game under test
// draws them: the C library's rand here, the Windows one for the .exe.
std::function<int()> Hody(unsigned seminko);

// The transcript the game must have written in `beh`: the screens of
// `obrazovky` with the rolls of the second it was seeded with. That second
// is found from the transcript: of the seconds the run spanned, the one
// whose screens it shows, else the first.
// `hody` gives the rolls of a seed, when they are not those of Hody.
std::string Ocekavany(
    const Beh& beh, const std::function<void(Prepis&)>& obrazovky,
    const std::function<std::function<int()>(unsigned)>& hody = Hody);
