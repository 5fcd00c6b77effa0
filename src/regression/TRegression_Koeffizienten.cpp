#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "regression/Quantile.h"

#include <cmath>
#include <limits>

namespace fitwerk {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

Koeffizient Zeile(std::string name, long double wert, long double standardfehler, double t)
{
    const auto d = [](long double w) { return static_cast<double>(w); };
    return {std::move(name), d(wert), d(standardfehler), d(wert - t * standardfehler), d(wert + t * standardfehler)};
}

// The two-sided 95 % quantile; NaN without a degree of freedom.
double T_95(double freiheitsgrade)
{
    return freiheitsgrade > 0 ? T_Quantil(freiheitsgrade, 0.975) : NaN;
}

struct Geradennamen {
    const char* a;
    const char* b;
    const char* bezug;
};

Geradennamen Namen_Der_Geraden(Funktionsart art)
{
    switch (art) {
    case Funktionsart::Linear: return {"A", "B", ""};
    case Funktionsart::Logarithmisch: return {"A", "B", "Y = A + B*ln(x)"};
    case Funktionsart::Exponentiell: return {"ln A", "B", "ln(Y) = ln(A) + B*x"};
    case Funktionsart::Exponentiell2: return {"ln A", "ln B", "ln(Y) = ln(A) + ln(B)*x"};
    case Funktionsart::Potentiell: return {"ln A", "B", "ln(Y) = ln(A) + B*ln(x)"};
    case Funktionsart::Invers: return {"A", "B", "Y = A + B*(1/x)"};
    default: return {nullptr, nullptr, ""};
    }
}

} // namespace

std::vector<Koeffizient> TRegression::Koeffizienten() const
{
    std::vector<Koeffizient> zeilen;
    Gleitkomma_Loeschen();
    if (FFunktion == Funktionsart::Quadratisch || FFunktion == Funktionsart::Polynom) {
        const double t = T_95(static_cast<double>(FAusgleich.Freiheitsgrade()));
        const long double s = std::sqrt(FAusgleich.Restvarianz());
        const std::vector<double> c = FAusgleich.Koeffizienten();
        const std::vector<long double> faktoren = FAusgleich.Standardfehlerfaktoren();
        for (std::size_t k = 0; k < c.size(); ++k) {
            std::string name = FFunktion == Funktionsart::Quadratisch ? std::string(1, static_cast<char>('A' + k))
                                                                       : "c[" + std::to_string(k) + "]";
            zeilen.push_back(Zeile(std::move(name), c[k], s * faktoren[k], t));
        }
    } else if (const Geradennamen namen = Namen_Der_Geraden(FFunktion); namen.a && FGerade.Vorhanden) {
        const double t = T_95(FGerade.Freiheitsgrade());
        zeilen.push_back(Zeile(namen.a, FGerade.a, FGerade.Standardfehler_a(), t));
        zeilen.push_back(Zeile(namen.b, FGerade.b, FGerade.Standardfehler_b(), t));
    }
    // Without a degree of freedom the errors are NaN; that is no fault of the caller's.
    Gleitkomma_Loeschen();
    return zeilen;
}

std::string TRegression::Koeffizientenbezug() const
{
    return Namen_Der_Geraden(FFunktion).bezug;
}

double TRegression::Standardfehler_A() const
{
    const Zentrierte_Summen& s = FGerade.Summen;
    if (s.N == 0)
        return 0.0;
    return Gleitkomma_Absorbieren(
        [&] {
            return static_cast<double>(std::sqrt(FVarianz * (1.0L / s.N + s.Mittel_X * s.Mittel_X / s.Sxx)));
        },
        0.0);
}

} // namespace fitwerk
