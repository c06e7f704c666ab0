// The rolls of the crates: the C library's generator, seeded once. Each
// platform's build picks one file (hody-glibc.cc, hody-crt.cc); every one
// gives the very rolls srand and rand give there.
#pragma once

// Seeds the rolls as srand(seminko) seeds rand().
void ZasetHody(unsigned seminko);

// The next roll, from 0 to 9999: the next rand() % 10000.
int DalsiHod();
