// For a test: a time() that waits for the precise clock to turn its second
// and returns the new second within 0.3 ms of the turn, before the coarse
// clock that glibc's own time() reads has moved. Put in front of the game
// with LD_PRELOAD, it makes the game seed its rolls from a second that a
// coarse reading taken after the game may not show yet.
#include <time.h>

extern "C" time_t time(time_t* kam) noexcept {
  timespec ted;
  do
    clock_gettime(CLOCK_REALTIME, &ted);
  while (ted.tv_nsec >= 300000);
  if (kam)
    *kam = ted.tv_sec;
  return ted.tv_sec;
}
