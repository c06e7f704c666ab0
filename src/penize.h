// The money of the final statement: what the harmonikas cost and what they
// are worth.
#pragma once

#include <cstdint>

// What a crate costs, in euro.
constexpr int64_t kCenaBedny = 2;

// kCenaBedny for every harmonika received.
int64_t Cena(int64_t bezne, int64_t vzacne, int64_t epicke, int64_t legendarni);

// The worth of the harmonikas in single precision, summed as the game has
// always summed it: each tier's count times its value (harmoniky.h; 0.05
// and 1.75 are doubles, so not quite those), added in the order of the
// tiers, each product and each sum carried with a 64-bit significand and
// then rounded once to single precision. The whole values 4 and 50 give
// the whole products exactly either way. Computed with 64-bit integers alone,
// so it is the same with every compiler and on every processor with IEEE 754
// floats.
float Vydelek(int64_t bezne, int64_t vzacne, int64_t epicke,
              int64_t legendarni);
