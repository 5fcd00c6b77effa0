#pragma once

#include "data/Werttyp.h"

namespace fitwerk {

// Means and centred sums of squares and products of the included points. Centring before
// squaring keeps the digits that n·Σx² − (Σx)² cancels away when X lies far from zero
// (time stamps, calendar years); the sums are accumulated in long double.
struct Zentrierte_Summen {
    int N = 0;                // included points
    long double Mittel_X = 0; // x̄
    long double Mittel_Y = 0; // ȳ
    long double Sxx = 0;      // Σ(x − x̄)²
    long double Sxy = 0;      // Σ(x − x̄)(y − ȳ)
    long double Syy = 0;      // Σ(y − ȳ)²
};

// Two X count as one (a repeated measurement) when they differ by at most this part of
// the spread of X.
inline constexpr double Gleiches_X = 1e-9;

// Two passes over the points: means first, then the centred sums. Excluded points do
// not count. No point gives N = 0 and zero sums; NaN in the data propagates.
[[nodiscard]] Zentrierte_Summen Zentriert_Summieren(const Wertefeld& punkte);

} // namespace fitwerk
