/*
 * Finds the data point nearest to a place on the chart by a linear pass that compares squared
 * distances, so no root is taken.
 */
#include "chart/Punktsuche.h"

#include <cmath>

namespace fitwerk {

std::optional<std::size_t> Naechster_Punkt(const Wertefeld& punkte, const Flaechenabbildung& abb, Ort zeiger,
                                           double reichweite)
{
    double beste = reichweite * reichweite;
    std::optional<std::size_t> treffer;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const Werttyp& p = punkte[i];
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !abb.Innen(p.X, p.Y))
            continue;
        const Ort o = abb(p.X, p.Y);
        const double dx = o.X - zeiger.X;
        const double dy = o.Y - zeiger.Y;
        const double abstand = dx * dx + dy * dy;
        // With a reach of 5, a point 3 across and 4 down gives 25 <= 25 and still counts.
        if (abstand <= beste) {
            beste = abstand;
            treffer = i;
        }
    }
    return treffer;
}

} // namespace fitwerk
