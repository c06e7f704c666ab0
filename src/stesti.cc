#include "stesti.h"

#include <algorithm>
#include <cmath>

#include "harmoniky.h"

void HodnotNaUroven(uint64_t hodnot, uint64_t pocty[4]) {
  // Each roll below hodnot % 10000 comes once more than the others.
  uint64_t kazdy = hodnot / 10000, navic = hodnot % 10000;
  int64_t od = 0;
  for (int uroven = Bezna; uroven <= Legendarni; uroven++) {
    int64_t po = kHarmoniky[uroven].nejvyssiHod;
    uint64_t hodu = static_cast<uint64_t>(po - od + 1);
    int64_t sNavic = std::min(po, static_cast<int64_t>(navic) - 1) - od + 1;
    pocty[uroven] =
        hodu * kazdy + static_cast<uint64_t>(std::max<int64_t>(sNavic, 0));
    od = po + 1;
  }
}

namespace {

// P(X = k) for X binomial with n trials of probability p.
double Binom(int64_t n, int64_t k, double p) {
  if (k < 0 || k > n)
    return 0;
  if (p <= 0)
    return k == 0 ? 1 : 0;
  if (p >= 1)
    return k == n ? 1 : 0;
  double dn = static_cast<double>(n), dk = static_cast<double>(k);
  return std::exp(std::lgamma(dn + 1) - std::lgamma(dk + 1) -
                  std::lgamma(dn - dk + 1) + dk * std::log(p) +
                  (dn - dk) * std::log1p(-p));
}

// P(X <= k): the terms summed from k away from the middle, where they
// fall, until they no longer count.
double BinomDo(int64_t n, int64_t k, double p) {
  if (k < 0)
    return 0;
  if (k >= n)
    return 1;
  double soucet = 0;
  if (static_cast<double>(k) < static_cast<double>(n) * p) {
    double clen = Binom(n, k, p);
    for (int64_t j = k; j >= 0 && clen > soucet * 1e-17; j--) {
      soucet += clen;
      clen *=
          static_cast<double>(j) / static_cast<double>(n - j + 1) * (1 - p) / p;
    }
    return soucet;
  }
  double clen = Binom(n, k + 1, p);
  for (int64_t j = k + 1; j <= n && clen > soucet * 1e-17; j++) {
    soucet += clen;
    clen *=
        static_cast<double>(n - j) / static_cast<double>(j + 1) * p / (1 - p);
  }
  return 1 - soucet;
}

// The counts of a binomial outside of which lies less than 1e-30 of it.
struct Okno {
  int64_t od, po;
};
Okno OknoBinom(int64_t n, double p) {
  double stred = static_cast<double>(n) * p;
  double rozptyl = 12 * std::sqrt(stred * (1 - p)) + 6;
  return {std::max<int64_t>(0, static_cast<int64_t>(stred - rozptyl)),
          std::min<int64_t>(n, static_cast<int64_t>(stred + rozptyl) + 1)};
}

// Calls `f(k, P(X = k))` for the counts of the window, the terms by their
// ratios.
template <typename F>
void PresOkno(int64_t n, double p, F f) {
  Okno okno = OknoBinom(n, p);
  double clen = Binom(n, okno.od, p);
  for (int64_t k = okno.od; k <= okno.po; k++) {
    f(k, clen);
    clen *=
        static_cast<double>(n - k) / static_cast<double>(k + 1) * p / (1 - p);
  }
}

int64_t DelenoNahoru(int64_t a, int64_t b) {
  return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The mean and the central moments of one crate's worth, for values
// `w` of probabilities `q`.
struct Momenty {
  double stred, m2, m3, m4;
};
Momenty MomentyKusu(const double* q, const double* w, int kolik) {
  Momenty m{};
  for (int i = 0; i < kolik; i++)
    m.stred += q[i] * w[i];
  for (int i = 0; i < kolik; i++) {
    double o = w[i] - m.stred;
    m.m2 += q[i] * o * o;
    m.m3 += q[i] * o * o * o;
    m.m4 += q[i] * o * o * o * o;
  }
  return m;
}

// P(sum of n crates <= x) by the Edgeworth expansion to the second order
// (the skewness, the kurtosis and the skewness squared), x half way
// between two whole sums.
double Edgeworth(double x, double n, const Momenty& m) {
  double k2 = n * m.m2, k3 = n * m.m3, k4 = n * (m.m4 - 3 * m.m2 * m.m2);
  if (k2 <= 0)
    return x >= n * m.stred ? 1 : 0;
  double sd = std::sqrt(k2);
  double z = (x - n * m.stred) / sd;
  double g1 = k3 / (k2 * sd), g2 = k4 / (k2 * k2);
  constexpr double kPi = 3.14159265358979323846;
  double phi = std::exp(-z * z / 2) / std::sqrt(2 * kPi);
  double Phi = 0.5 * std::erfc(-z / std::sqrt(2.0));
  double he2 = z * z - 1, he3 = z * z * z - 3 * z;
  double he5 = z * z * z * z * z - 10 * z * z * z + 15 * z;
  double f = Phi - phi * (g1 / 6 * he2 + g2 / 24 * he3 + g1 * g1 / 72 * he5);
  return std::clamp(f, 0.0, 1.0);
}

}  // namespace

double PodilNizsichPresne(const double p[4], const int64_t v[4], int64_t beden,
                          int64_t vydelek) {
  // Earnings: v0 a + v1 b + v2 c + v3 d, a + b + c + d = beden. For each
  // count d of the dearest tier and c of the next, the rest is b of
  // beden - d - c crates, binomial: the sum is below `vydelek` for b
  // below a bound.
  double soucet = 0;
  double qc = p[2] / (1 - p[3]);
  double r = p[1] / (p[0] + p[1]);
  PresOkno(beden, p[3], [&](int64_t d, double pd) {
    int64_t bezD = beden - d;
    PresOkno(bezD, qc, [&](int64_t c, double pc) {
      int64_t zbyva = bezD - c;
      int64_t t = vydelek - v[0] * zbyva - v[2] * c - v[3] * d;
      int64_t b = DelenoNahoru(t, v[1] - v[0]) - 1;  // b (v1 - v0) < t
      soucet += pd * pc * BinomDo(zbyva, b, r);
    });
  });
  return std::clamp(soucet, 0.0, 1.0);
}

double PodilNizsich(const double p[4], const int64_t v[4], int64_t beden,
                    int64_t vydelek) {
  if (beden <= kPresneDo)
    return PodilNizsichPresne(p, v, beden, vydelek);
  if (beden >= kNormalneOd) {
    const double w[] = {double(v[0]), double(v[1]), double(v[2]), double(v[3])};
    return Edgeworth(static_cast<double>(vydelek) - 0.5,
                     static_cast<double>(beden), MomentyKusu(p, w, 4));
  }
  // Each count d of the dearest tier exactly; the rest, the crates of the
  // other tiers over what they would be worth as the cheapest, by the
  // expansion.
  const double q[] = {p[0] / (1 - p[3]), p[1] / (1 - p[3]), p[2] / (1 - p[3])};
  const double w[] = {0, double(v[1] - v[0]), double(v[2] - v[0])};
  Momenty m = MomentyKusu(q, w, 3);
  double soucet = 0;
  PresOkno(beden, p[3], [&](int64_t d, double pd) {
    int64_t zbyva = beden - d;
    int64_t t = vydelek - v[0] * zbyva - v[3] * d;
    soucet += pd * Edgeworth(static_cast<double>(t) - 0.5,
                             static_cast<double>(zbyva), m);
  });
  return std::clamp(soucet, 0.0, 1.0);
}
