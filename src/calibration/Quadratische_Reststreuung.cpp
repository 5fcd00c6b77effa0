#include "calibration/Quadratische_Reststreuung.h"

#include "regression/Zentrierte_Summen.h"

#include <cmath>
#include <limits>

namespace fitwerk {

// The parabola's residuals are the straight line's residuals minus their projection on
// the square term made orthogonal to 1 and x: w = u² − ū² − (Σu³/Σu²)·u with u = x − x̄.
// Centred and in long double, this keeps its digits where the normal equations would not.
double Quadratische_Reststreuung(const Wertefeld& punkte)
{
    const Zentrierte_Summen s = Zentriert_Summieren(punkte);
    if (s.N < 4 || !(s.Sxx > 0))
        return std::numeric_limits<double>::quiet_NaN();
    const long double b = s.Sxy / s.Sxx;
    long double su3 = 0;
    for (const Werttyp& p : punkte)
        if (!p.Ausschluss)
            su3 += std::pow(p.X - s.Mittel_X, 3);
    const long double mittel_u2 = s.Sxx / s.N;
    const long double c1 = su3 / s.Sxx;
    long double sww = 0;
    long double swe = 0;
    long double see = 0;
    for (const Werttyp& p : punkte) {
        if (p.Ausschluss)
            continue;
        const long double u = p.X - s.Mittel_X;
        const long double w = u * u - mittel_u2 - c1 * u;
        const long double e = (p.Y - s.Mittel_Y) - b * u;
        sww += w * w;
        swe += w * e;
        see += e * e;
    }
    // No square term left beside 1 and x: fewer than three distinct X.
    if (!(sww > 1e-24L * s.Sxx * s.Sxx))
        return std::numeric_limits<double>::quiet_NaN();
    const long double rest = std::fmax(see - swe * swe / sww, 0.0L);
    return static_cast<double>(std::sqrt(rest / (s.N - 3)));
}

} // namespace fitwerk
