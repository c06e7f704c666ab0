// The entry point: starts the console and the rolls, plays the game.
#include <ctime>

#include "hody.h"
#include "konzole.h"
#include "smycka.h"

int main() {
  SpustitKonzoli();
  // Seeded once from the clock: two games started in the same second are
  // the same game.
  ZasetHody(static_cast<unsigned>(std::time(nullptr)));
  Hrat();
  UkoncitKonzoli();
  return 0;
}
