#include "regression/Geradenanpassung.h"

#include <cmath>
#include <limits>

namespace fitwerk {

Geradenanpassung Geradenanpassung::Anpassen(const Wertefeld& punkte)
{
    Geradenanpassung g;
    g.Summen = Zentriert_Summieren(punkte);
    const Zentrierte_Summen& s = g.Summen;
    if (s.N == 0)
        return g;
    g.b = s.Sxy / s.Sxx;
    g.a = s.Mittel_Y - g.b * s.Mittel_X;
    // Without spread in v nothing is explained: r is undefined (quiet NaN, no fault).
    g.r = std::isgreater(s.Syy, 0.0L) ? s.Sxy / std::sqrt(s.Sxx * s.Syy) : std::numeric_limits<long double>::quiet_NaN();
    // The residuals about the centred line, so that no large intercept cancels.
    for (const Werttyp& p : punkte) {
        if (p.Ausschluss)
            continue;
        const long double rest = (p.Y - s.Mittel_Y) - (p.X - s.Mittel_X) * g.b;
        g.Quadratsumme += rest * rest;
    }
    g.Vorhanden = true;
    return g;
}

long double Geradenanpassung::Restvarianz() const
{
    if (Freiheitsgrade() <= 0)
        return std::numeric_limits<long double>::quiet_NaN();
    return Quadratsumme / Freiheitsgrade();
}

long double Geradenanpassung::Vorhersagefaktor(long double u) const
{
    const long double abstand = u - Summen.Mittel_X;
    return std::sqrt(1 + 1.0L / Summen.N + abstand * abstand / Summen.Sxx);
}

long double Geradenanpassung::Standardfehler_a() const
{
    const long double mittel = Summen.Mittel_X;
    return std::sqrt(Restvarianz() * (1.0L / Summen.N + mittel * mittel / Summen.Sxx));
}

long double Geradenanpassung::Standardfehler_b() const
{
    return std::sqrt(Restvarianz() / Summen.Sxx);
}

} // namespace fitwerk
