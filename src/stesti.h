// What the page's panel tells of the rolls and of a game's luck: how many
// of the generator's values give each tier, and where a game's earnings
// stand among all games of as many crates. Pure: everything comes in as
// arguments.
#pragma once

#include <cstdint>

// Of the `hodnot` values that rand() takes (0 to hodnot - 1, each once),
// how many give each tier as rand() % 10000, by the bands of harmoniky.h.
void HodnotNaUroven(uint64_t hodnot, uint64_t pocty[4]);

// The share of all games of `beden` crates whose earnings are below
// `vydelek` units: each crate is of tier i with probability p[i] and worth
// hodnoty[i] whole units, the values rising with i. Exact (to the
// rounding of doubles) for games of up to kPresneDo crates; beyond,
// each count of the dearest tier is still taken exactly and the rest of a
// game's earnings by an Edgeworth expansion, and past kNormalneOd crates
// the whole by one: the error stays a small part of a percentage point.
// It costs a few milliseconds at the most, whatever `beden` is.
constexpr int64_t kPresneDo = 2000;
constexpr int64_t kNormalneOd = 10000000;
double PodilNizsich(const double p[4], const int64_t hodnoty[4], int64_t beden,
                    int64_t vydelek);

// The same, exact for games of any size: each count of the two dearest
// tiers taken, and the rest binomial. Fast enough for kPresneDo crates,
// slow for millions.
double PodilNizsichPresne(const double p[4], const int64_t hodnoty[4],
                          int64_t beden, int64_t vydelek);
