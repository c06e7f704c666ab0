// For a test: a time() that returns the second PEVNA_SEKUNDA names, put in
// front of the game with LD_PRELOAD, so that the Linux game plays the rolls
// of a chosen second, as the web page's test fixes the page's clock to it.
#include <cstdlib>
#include <ctime>

extern "C" time_t time(time_t* kam) noexcept {
  const char* sekunda = std::getenv("PEVNA_SEKUNDA");
  time_t ted = sekunda ? static_cast<time_t>(std::atoll(sekunda)) : 0;
  if (kam)
    *kam = ted;
  return ted;
}
