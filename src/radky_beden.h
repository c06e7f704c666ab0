// Opening crates for output that shows no colours (a pipe, a file,
// /dev/null), where a turn of two billion crates should cost little more
// than the std::rand() call each crate must make. The crates' lines are
// made many at once from ready pieces, not one text at a time.
#pragma once

#include <cstdint>

// Opens the crates numbered `od` to `po` (1 to INT32_MAX): draws each
// crate's roll with std::rand() % 10000 in turn, writes its line, the `text`
// with the crate's number for its leading "%d" and then its tier's word
// from `slova` as a line, and adds the crate to `pocty`, indexed by tier.
// The text after "%d" and the longest word may have 29 bytes together.
void OtevritBedny(const char* text, const char* const slova[4], int64_t od,
                  int64_t po, int64_t pocty[4]);
