// For the benchmark: put in front of the game with LD_PRELOAD, standard
// output counts as a terminal wherever it goes, so that the game's
// coloured crate lines can be timed to /dev/null, without a terminal's
// own cost.
#include <unistd.h>

extern "C" int isatty(int fd) noexcept {
  return fd == STDOUT_FILENO || fd == STDIN_FILENO;
}
