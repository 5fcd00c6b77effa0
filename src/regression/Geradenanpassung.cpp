#include "regression/Geradenanpassung.h"

#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

template <class Besuchen>
Geradenanpassung Anpassen_Mit(Besuchen besuchen, const Zentrierte_Summen* summen = nullptr)
{
    Geradenanpassung g;
    g.Summen = summen ? *summen : Zentriert_Summieren_Mit(besuchen);
    const Zentrierte_Summen& s = g.Summen;
    if (s.N == 0)
        return g;
    g.b = s.Sxy / s.Sxx;
    g.a = s.Mittel_Y - g.b * s.Mittel_X;
    // Without spread in v nothing is explained: r is undefined (quiet NaN, no fault).
    g.r = std::isgreater(s.Syy, 0.0L) ? s.Sxy / std::sqrt(s.Sxx * s.Syy) : std::numeric_limits<long double>::quiet_NaN();
    // The residuals about the centred line, so that no large intercept cancels.
    besuchen([&](double u, double v) {
        const long double rest = (v - s.Mittel_Y) - (u - s.Mittel_X) * g.b;
        g.Quadratsumme += rest * rest;
    });
    g.Vorhanden = true;
    return g;
}

} // namespace

Geradenanpassung Geradenanpassung::Anpassen(const Wertefeld& punkte)
{
    return Anpassen_Mit(Eingeschlossene_Punkte(punkte));
}

Geradenanpassung Geradenanpassung::Anpassen(const std::vector<double>& u, const std::vector<double>& v,
                                            const Zentrierte_Summen* summen)
{
    return Anpassen_Mit(Spaltenpaare(u, v), summen);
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
