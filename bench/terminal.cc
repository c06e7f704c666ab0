// Plays the game named on the command line on a pseudo-terminal with
// Linux's default settings and reads everything it writes as fast as it
// comes, the keys of standard input typed at once: the game at a terminal
// whose reader costs nothing. Prints how many bytes came.
//
//   terminal GAME <keys
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2)
    return 2;
  std::string klavesy;
  char blok[1 << 16];
  for (ssize_t n; (n = read(STDIN_FILENO, blok, sizeof blok)) > 0;)
    klavesy.append(blok, static_cast<size_t>(n));
  winsize velikost = {24, 80, 0, 0};
  int terminal;
  pid_t hra = forkpty(&terminal, nullptr, nullptr, &velikost);
  if (hra < 0)
    return 1;
  if (hra == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  // The keys go in as the game reads them: a line is taken at a time.
  if (write(terminal, klavesy.data(), klavesy.size()) < 0)
    return 1;
  long long bajtu = 0;
  for (ssize_t n; (n = read(terminal, blok, sizeof blok)) > 0;)
    bajtu += n;  // EIO once the game has ended and the terminal closed
  int stav;
  waitpid(hra, &stav, 0);
  std::printf("%lld\n", bajtu);
  return WIFEXITED(stav) && WEXITSTATUS(stav) == 0 ? 0 : 1;
}
