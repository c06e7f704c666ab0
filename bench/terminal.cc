// Plays the game named on the command line on a pseudo-terminal with
// Linux's default settings and reads everything it writes as fast as it
// comes: the game at a terminal whose reader costs nothing. Each line of
// standard input is typed once the game waits at a prompt, as a player
// types it. Prints how many bytes came; with -o FILE, writes them there.
//
//   terminal [-o FILE] GAME <keys
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

// What the game's screens end with when they wait for a line.
static bool CekaNaVstup(const std::string& konec) {
  for (const char* vyzva :
       {"(ENTER)", "miliardy): ", "pokracovani", "ukonceni"})
    if (konec.size() >= std::strlen(vyzva) &&
        konec.compare(konec.size() - std::strlen(vyzva), std::string::npos,
                      vyzva) == 0)
      return true;
  return false;
}

int main(int argc, char** argv) {
  FILE* kam = nullptr;
  int prvni = 1;
  if (argc > 3 && std::strcmp(argv[1], "-o") == 0) {
    kam = std::fopen(argv[2], "wb");
    prvni = 3;
  }
  if (argc <= prvni || (prvni == 3 && !kam))
    return 2;
  std::string klavesy;
  static char blok[1 << 16];
  for (ssize_t n; (n = read(STDIN_FILENO, blok, sizeof blok)) > 0;)
    klavesy.append(blok, static_cast<size_t>(n));
  winsize velikost = {24, 80, 0, 0};
  int terminal;
  pid_t hra = forkpty(&terminal, nullptr, nullptr, &velikost);
  if (hra < 0)
    return 1;
  if (hra == 0) {
    execvp(argv[prvni], argv + prvni);
    _exit(127);
  }
  long long bajtu = 0;
  std::string konec;  // the last bytes that came
  for (ssize_t n; (n = read(terminal, blok, sizeof blok)) > 0;) {
    bajtu += n;  // EIO once the game has ended and the terminal closed
    if (kam)
      std::fwrite(blok, 1, static_cast<size_t>(n), kam);
    konec.append(blok, static_cast<size_t>(n));
    if (konec.size() > 64)
      konec.erase(0, konec.size() - 64);
    size_t radek = klavesy.find('\n');
    if (radek != std::string::npos && CekaNaVstup(konec)) {
      if (write(terminal, klavesy.data(), radek + 1) < 0)
        return 1;
      klavesy.erase(0, radek + 1);
    }
  }
  int stav;
  waitpid(hra, &stav, 0);
  if (kam)
    std::fclose(kam);
  std::printf("%lld\n", bajtu);
  return WIFEXITED(stav) && WEXITSTATUS(stav) == 0 ? 0 : 1;
}
