#pragma once

#include "data/Werttyp.h"
#include "regression/Zentrierte_Summen.h"

namespace fitwerk {

// Least-squares straight line v = a + b·u through the included points, from centred sums
// in long double, with what its prediction band and the standard errors of a and b need.
// The fitted coordinates may be transformed ones (ln X, ln Y, 1/X); the caller passes the
// points in those coordinates.
struct Geradenanpassung {
    Zentrierte_Summen Summen;
    long double a = 0;
    long double b = 0;
    long double r = 0;            // correlation coefficient
    long double Quadratsumme = 0; // Σ (v − a − b·u)²
    bool Vorhanden = false;       // a line has been fitted (the model that set it lives)

    // b = Sxy/Sxx, a = v̄ − b·ū, r = Sxy/√(Sxx·Syy), then the residual sum of squares. No
    // spread in u divides by zero (flagged; the caller decides); no spread in v leaves r
    // undefined (NaN) and the line horizontal.
    static Geradenanpassung Anpassen(const Wertefeld& punkte);
    // The same through the pairs (u[k], v[k]) of two columns, with their centred sums when
    // they are known already.
    static Geradenanpassung Anpassen(const std::vector<double>& u, const std::vector<double>& v,
                                     const Zentrierte_Summen* summen = nullptr);

    [[nodiscard]] int Freiheitsgrade() const { return Summen.N - 2; }
    // Σ residual² / (n − 2); NaN without a degree of freedom.
    [[nodiscard]] long double Restvarianz() const;
    [[nodiscard]] long double Wert(long double u) const { return a + b * u; }
    // Standard error of the fitted line's prediction for a new point at u, over s:
    // √(1 + 1/n + (u − ū)²/Sxx).
    [[nodiscard]] long double Vorhersagefaktor(long double u) const;
    [[nodiscard]] long double Standardfehler_a() const;
    [[nodiscard]] long double Standardfehler_b() const;
};

} // namespace fitwerk
