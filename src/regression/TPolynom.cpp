#include "regression/TPolynom.h"

#include "base/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace fitwerk {

namespace {

// Degree actually used for evaluation: never past the coefficient table, even when a
// degree above it was stored without a fit.
std::size_t Wirksamer_Grad(std::size_t grad)
{
    return std::min<std::size_t>(grad, TPolynom::Maximalgrad);
}

} // namespace

Polynomausgleich TPolynom::Polynom_Anpassen(const TDynDoubleArray& x, const TDynDoubleArray& y, const double* w)
{
    const std::size_t n = std::min(x.size(), y.size());
    const int grad = Polynomgrad == 0 ? static_cast<int>(n) - 1 : Polynomgrad;
    Polynomausgleich ausgleich(x.data(), y.data(), n, static_cast<int>(Wirksamer_Grad(static_cast<std::size_t>(grad))), w);
    if (ausgleich.Singulaer())
        return ausgleich;
    Polynomgrad = static_cast<std::uint8_t>(ausgleich.Grad());
    const std::vector<double> c = ausgleich.Koeffizienten();
    Polynom_C.fill(0.0);
    std::copy(c.begin(), c.end(), Polynom_C.begin());
    return ausgleich;
}

TPolynom::Statistik TPolynom::Polynom_Statistik(const TDynDoubleArray& x, const TDynDoubleArray& y) const
{
    const std::size_t n = std::min(x.size(), y.size());
    double quadratsumme = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double abweichung = y[k] - Polynom_Wert(x[k]);
        quadratsumme += abweichung * abweichung;
    }
    const long long grad = static_cast<long long>(Wirksamer_Grad(Polynomgrad));
    const long long freiheitsgrade = static_cast<long long>(n) - 1 - grad;
    Statistik ergebnis;
    ergebnis.v = freiheitsgrade == 0 ? 0.0 : quadratsumme / static_cast<double>(freiheitsgrade);
    ergebnis.s = std::sqrt(std::fabs(ergebnis.v));
    return ergebnis;
}

double TPolynom::Polynom_Wert(double x) const
{
    const std::size_t d = Wirksamer_Grad(Polynomgrad);
    double wert = Polynom_C[d];
    for (std::size_t k = d; k-- > 0;)
        wert = x * wert + Polynom_C[k];
    return wert;
}

std::string TPolynom::Polynom_Gleichung(const Gebietsschema& format) const
{
    const std::size_t d = Wirksamer_Grad(Polynomgrad);
    std::string text;
    for (std::size_t k = 0; k <= d; ++k)
        text += "c[" + std::to_string(k) + "] = " + Format_G(Polynom_C[k], 4, format) + " + ";
    return text;
}

} // namespace fitwerk
