#include "regression/TNewton.h"

#include "base/Gleitkomma.h"
#include "base/Zahlformat.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace fitwerk {

bool TNewton::Newton_Koeffizienten(const TDynDoubleArray& x, const TDynDoubleArray& y)
{
    const std::size_t n = std::min(x.size(), y.size());
    TDynDoubleArray c(n, 0.0);
    Gleitkomma_Loeschen();

    // Only the newest diagonal of the divided-difference table is kept: before knot i
    // is added, diagonale[j] = D(j, i-1-j); afterwards diagonale[j] = D(j, i-j), so
    // diagonale[i] = D(i, 0) is the Newton coefficient of knot i. Each entry is
    // computed with the same operations as in the full table, so the results agree
    // to the bit while the memory grows only linearly with the number of knots.
    std::vector<long double> diagonale(n, 0.0L);
    // Power coefficients of (x - X(0)) * ... * (x - X(i-1)).
    std::vector<long double> basis(n, 0.0L);

    for (std::size_t i = 0; i < n; ++i) {
        long double neu = y[i]; // D(0, i)
        for (std::size_t j = 1; j <= i; ++j) {
            const long double alt = diagonale[j - 1]; // D(j-1, i-j)
            diagonale[j - 1] = neu;                   // D(j-1, i-j+1)
            neu = (neu - alt) / (static_cast<long double>(x[i]) - static_cast<long double>(x[i - j]));
        }
        diagonale[i] = neu;

        // Multiply the basis product by (x - X(i-1)) and add D(i, 0) times it to the
        // coefficients; each coefficient is rounded to double when it is stored.
        if (i == 0) {
            basis[0] = 1.0L;
        } else {
            const long double knoten = x[i - 1];
            for (std::size_t k = i; k >= 1; --k) {
                basis[k] = basis[k - 1] - basis[k] * knoten;
                c[k] = static_cast<double>(c[k] + basis[k] * neu);
            }
            basis[0] = -knoten * basis[0];
        }
        c[0] = static_cast<double>(c[0] + basis[0] * neu);
        // A value out of range now could only carry its infinity on to every later knot.
        if (Gleitkomma_Fehler()) {
            Gleitkomma_Loeschen();
            return false;
        }
    }
    Newton_C = std::move(c);
    return true;
}

double TNewton::Newton_Wert(double x) const
{
    double summe = 0.0;
    double potenz = 1.0;
    for (std::size_t i = 0; i < Newton_C.size(); ++i) {
        if (i > 0)
            potenz *= x;
        summe += Newton_C[i] * potenz;
    }
    return summe;
}

std::string TNewton::Newton_Gleichung(const Gebietsschema& format) const
{
    if (Newton_C.empty())
        return {};
    std::string text = Format_G(Newton_C[0], 4, format) + "+";
    for (std::size_t i = 1; i < Newton_C.size(); ++i)
        text += Format_G(Newton_C[i], 4, format) + "*x^" + std::to_string(i) + " + ";
    return text;
}

} // namespace fitwerk
