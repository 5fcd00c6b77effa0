#include "regression/Geradenanpassung.h"

#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

// b, a and r from the sums, then the residual sum about the centred line, so that no large
// intercept cancels: `reste(rest)` adds up the squares of rest(u, v) over the points.
template <class Reste>
void Gerade_Bilden(Geradenanpassung& g, Reste reste)
{
    const Zentrierte_Summen& s = g.Summen;
    if (s.N == 0)
        return;
    g.b = s.Sxy / s.Sxx;
    g.a = s.Mittel_Y - g.b * s.Mittel_X;
    // Without spread in v nothing is explained: r is undefined (quiet NaN, no fault).
    g.r = std::isgreater(s.Syy, 0.0L) ? s.Sxy / std::sqrt(s.Sxx * s.Syy) : std::numeric_limits<long double>::quiet_NaN();
    reste([&](double u, double v) { return (v - s.Mittel_Y) - (u - s.Mittel_X) * g.b; });
    g.Vorhanden = true;
}

template <class Besuchen>
Geradenanpassung Anpassen_Mit(Besuchen besuchen, const Zentrierte_Summen* summen = nullptr)
{
    Geradenanpassung g;
    g.Summen = summen ? *summen : Zentriert_Summieren_Mit(besuchen);
    Gerade_Bilden(g, [&](auto rest) {
        besuchen([&](double u, double v) {
            const long double r = rest(u, v);
            g.Quadratsumme += r * r;
        });
    });
    return g;
}

template <class Besuchen>
Geradenanpassung Gewichtet_Anpassen_Mit(Besuchen besuchen, bool absolut)
{
    Geradenanpassung g;
    g.Gewichtet = true;
    g.Absolut = absolut;
    g.Summen = Gewichtet_Summieren_Mit(besuchen);
    Gerade_Bilden(g, [&](auto rest) {
        besuchen([&](double u, double v, double w) {
            const long double r = rest(u, v);
            g.Quadratsumme += w * r * r;
        });
    });
    return g;
}

} // namespace

Geradenanpassung Geradenanpassung::Anpassen(const Wertefeld& punkte)
{
    return Anpassen_Mit(Eingeschlossene_Punkte(punkte));
}

Geradenanpassung Geradenanpassung::Anpassen(const Wertefeld& punkte, Gewichtung g, bool absolut)
{
    if (g == Gewichtung::Keine)
        return Anpassen(punkte);
    return Gewichtet_Anpassen_Mit(Gewichtete_Punkte(punkte, g), absolut);
}

Geradenanpassung Geradenanpassung::Anpassen(const std::vector<double>& u, const std::vector<double>& v,
                                            const Zentrierte_Summen* summen)
{
    return Anpassen_Mit(Spaltenpaare(u, v), summen);
}

Geradenanpassung Geradenanpassung::Anpassen(const std::vector<double>& u, const std::vector<double>& v,
                                            const std::vector<double>& w, bool absolut)
{
    return Gewichtet_Anpassen_Mit(Spaltentripel(u, v, w), absolut);
}

long double Geradenanpassung::Restvarianz() const
{
    if (Freiheitsgrade() <= 0)
        return std::numeric_limits<long double>::quiet_NaN();
    return Quadratsumme / Freiheitsgrade();
}

long double Geradenanpassung::Streuungsquadrat() const
{
    return Gewichtet && Absolut ? 1.0L : Restvarianz();
}

long double Geradenanpassung::Vorhersagefaktor(long double u, long double w0) const
{
    const long double abstand = u - Summen.Mittel_X;
    return std::sqrt(1 / w0 + 1 / Summen.Summe_W + abstand * abstand / Summen.Sxx);
}

long double Geradenanpassung::Standardfehler_a() const
{
    const long double mittel = Summen.Mittel_X;
    return std::sqrt(Streuungsquadrat() * (1 / Summen.Summe_W + mittel * mittel / Summen.Sxx));
}

long double Geradenanpassung::Standardfehler_b() const
{
    return std::sqrt(Streuungsquadrat() / Summen.Sxx);
}

} // namespace fitwerk
