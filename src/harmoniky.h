// The four tiers of harmonika, and which roll of a crate gives which.
#pragma once

enum Uroven { Bezna, Vzacna, Epicka, Legendarni };

// The highest roll of each band but the last: common up to 7999, rare up
// to 9574, epic up to 9974, legendary above. The rolls 8000 to 8074 and
// 9575 to 9674 lie between the bands as first drawn; they go to the band
// above, so that every crate gives exactly one harmonika.
constexpr int kNejvyssiHod[] = {7999, 9574, 9974};

// The tier of a roll from 0 to 9999.
inline Uroven UrovenHodu(int hod) {
  // Counted, not branched on: one crate in five is not common, and a wrong
  // guess at a branch would cost more than the sum.
  return static_cast<Uroven>((hod > kNejvyssiHod[Bezna]) +
                             (hod > kNejvyssiHod[Vzacna]) +
                             (hod > kNejvyssiHod[Epicka]));
}
