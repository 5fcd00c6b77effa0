#pragma once

#include "data/Werttyp.h"
#include "regression/Gewichtung.h"

#include <cstddef>
#include <vector>

namespace fitwerk {

// Means and centred sums of squares and products of the included points. Centring before
// squaring keeps the digits that n·Σx² − (Σx)² cancels away when X lies far from zero
// (time stamps, calendar years); the sums are accumulated in long double. Weighted, every
// term carries the point's weight w and the means are the weighted ones (Σw·x/Σw).
struct Zentrierte_Summen {
    int N = 0;                // included points
    long double Summe_W = 0;  // Σw; n without weights
    long double Mittel_X = 0; // x̄ (weighted: Σw·x/Σw)
    long double Mittel_Y = 0; // ȳ
    long double Sxx = 0;      // Σw(x − x̄)²
    long double Sxy = 0;      // Σw(x − x̄)(y − ȳ)
    long double Syy = 0;      // Σw(y − ȳ)²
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
    s.Summe_W = s.N;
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

// The same with weights: `besuchen(f)` calls f(x, y, w) for every point that counts.
template <class Besuchen>
[[nodiscard]] Zentrierte_Summen Gewichtet_Summieren_Mit(Besuchen besuchen)
{
    Zentrierte_Summen s;
    long double summe_wx = 0;
    long double summe_wy = 0;
    besuchen([&](double x, double y, double w) {
        ++s.N;
        s.Summe_W += w;
        summe_wx += static_cast<long double>(w) * x;
        summe_wy += static_cast<long double>(w) * y;
    });
    if (s.N == 0)
        return s;
    s.Mittel_X = summe_wx / s.Summe_W;
    s.Mittel_Y = summe_wy / s.Summe_W;
    besuchen([&](double x, double y, double w) {
        const long double dx = x - s.Mittel_X;
        const long double dy = y - s.Mittel_Y;
        s.Sxx += w * dx * dx;
        s.Sxy += w * dx * dy;
        s.Syy += w * dy * dy;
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

// The included points of a list with their weights under a scheme.
inline auto Gewichtete_Punkte(const Wertefeld& punkte, Gewichtung g)
{
    return [&punkte, g](auto&& f) {
        for (const Werttyp& p : punkte)
            if (!p.Ausschluss)
                f(p.X, p.Y, Punktgewicht(p, g));
    };
}

// The triples (u[k], v[k], w[k]) of three columns of equal length.
inline auto Spaltentripel(const std::vector<double>& u, const std::vector<double>& v, const std::vector<double>& w)
{
    return [&u, &v, &w](auto&& f) {
        for (std::size_t k = 0; k < u.size(); ++k)
            f(u[k], v[k], w[k]);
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
