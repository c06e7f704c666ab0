// The game's entry point under another name, so that the fuzz target can
// play whole games one after another in one process.
#define main HraMain
#include "main.cc"
