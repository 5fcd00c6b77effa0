#pragma once

#include "data/Werttyp.h"

#include <cstddef>
#include <vector>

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

// Two passes over the points: means first, then the centred sums. `besuchen(f)` calls
// f(x, y) for every point that counts. No point gives N = 0 and zero sums; NaN in the
// data propagates.
template <class Besuchen>
[[nodiscard]] Zentrierte_Summen Zentriert_Summieren_Mit(Besuchen besuchen)
{
    Zentrierte_Summen s;
    long double summe_x = 0;
    long double summe_y = 0;
    besuchen([&](double x, double y) {
        ++s.N;
        summe_x += x;
        summe_y += y;
    });
    if (s.N == 0)
        return s;
    s.Mittel_X = summe_x / s.N;
    s.Mittel_Y = summe_y / s.N;
    besuchen([&](double x, double y) {
        const long double dx = x - s.Mittel_X;
        const long double dy = y - s.Mittel_Y;
        s.Sxx += dx * dx;
        s.Sxy += dx * dy;
        s.Syy += dy * dy;
    });
    return s;
}

// The points of a list that are not excluded, for Zentriert_Summieren_Mit and alike.
inline auto Eingeschlossene_Punkte(const Wertefeld& punkte)
{
    return [&punkte](auto&& f) {
        for (const Werttyp& p : punkte)
            if (!p.Ausschluss)
                f(p.X, p.Y);
    };
}

// The pairs (u[k], v[k]) of two columns of equal length.
inline auto Spaltenpaare(const std::vector<double>& u, const std::vector<double>& v)
{
    return [&u, &v](auto&& f) {
        for (std::size_t k = 0; k < u.size(); ++k)
            f(u[k], v[k]);
    };
}

// The included points of a list.
[[nodiscard]] Zentrierte_Summen Zentriert_Summieren(const Wertefeld& punkte);

} // namespace fitwerk
