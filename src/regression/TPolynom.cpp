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
std::size_t Wirksamer_Grad(std::uint8_t grad)
{
    return std::min<std::size_t>(grad, TPolynom::Maximalgrad);
}

} // namespace

void TPolynom::Polynom_Anpassen(const TDynDoubleArray& x, const TDynDoubleArray& y)
{
    const std::size_t n = std::min(x.size(), y.size());
    if (Polynomgrad == 0)
        Polynomgrad = static_cast<std::uint8_t>(n - 1); // modulo 256, kept for later fits
    const std::size_t d = Wirksamer_Grad(Polynomgrad);
    const std::size_t m = d + 1;

    // Normal equations. The powers of one point fill the first row and the right side,
    // continued up to x^(2d) they fill the last column; the rest repeats along the
    // anti-diagonals. Only the upper triangle is used below.
    std::vector<double> matrix(m * m, 0.0);
    std::vector<double> r(m, 0.0);
    auto M = [&matrix, m](std::size_t i, std::size_t j) -> double& { return matrix[i * m + j]; };
    for (std::size_t k = 0; k < n; ++k) {
        double potenz = 1.0;
        for (std::size_t j = 0; j <= d; ++j) {
            M(0, j) += potenz;
            r[j] += y[k] * potenz;
            if (j < d)
                potenz *= x[k];
        }
        for (std::size_t i = 1; i <= d; ++i) {
            potenz *= x[k];
            M(i, d) += potenz;
        }
    }
    for (std::size_t i = 1; i + 1 <= d; ++i)
        for (std::size_t j = i; j + 1 <= d; ++j)
            M(i, j) = M(i - 1, j + 1);
    for (std::size_t i = 1; i <= d; ++i)
        for (std::size_t j = 0; j < i; ++j)
            M(i, j) = M(j, i);

    // Cholesky U^T U = M in place, column by column. A pivot that is not positive ends
    // the decomposition silently; the substitutions then work on what is there.
    // Quiet comparisons: NaN data must not raise an invalid-operation fault here.
    if (std::isgreater(M(0, 0), 0.0)) {
        M(0, 0) = std::sqrt(M(0, 0));
        for (std::size_t k = 1; k <= d; ++k) {
            for (std::size_t i = 0; i < k; ++i) {
                double summe = 0.0;
                for (std::size_t l = 0; l < i; ++l)
                    summe += M(l, i) * M(l, k);
                M(i, k) = (M(i, k) - summe) / M(i, i);
            }
            double summe = 0.0;
            for (std::size_t l = 0; l < k; ++l)
                summe += M(l, k) * M(l, k);
            const double q = M(k, k) - summe;
            if (std::islessequal(q, 0.0))
                break;
            M(k, k) = std::sqrt(q);
        }
    }

    // U^T z = r, then U c = z; both overwrite r.
    for (std::size_t k = 0; k <= d; ++k) {
        double summe = 0.0;
        for (std::size_t l = 0; l < k; ++l)
            summe += r[l] * M(l, k);
        r[k] = (r[k] - summe) / M(k, k);
    }
    for (std::size_t k = d + 1; k-- > 0;) {
        double summe = 0.0;
        for (std::size_t l = k + 1; l <= d; ++l)
            summe += r[l] * M(k, l);
        r[k] = (r[k] - summe) / M(k, k);
    }

    Polynom_C.fill(0.0);
    std::copy(r.begin(), r.end(), Polynom_C.begin());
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
