#pragma once

#include "data/Werttyp.h"
#include "regression/Gewichtung.h"
#include "regression/Zentrierte_Summen.h"

namespace fitwerk {

// Least-squares straight line v = a + b·u through the included points, from centred sums
// in long double, with what its prediction band and the standard errors of a and b need.
// The fitted coordinates may be transformed ones (ln X, ln Y, 1/X); the caller passes the
// points in those coordinates.
//
// Weighted (weights w, e.g. 1/u²) every sum carries w: the means are Σw·u/Σw, Suu, Suv and
// Svv are Σw(u − ū)², … and the residual sum is χ² = Σw·r². Without weights w = 1 and Σw = n,
// so every formula below is the ordinary one.
struct Geradenanpassung {
    Zentrierte_Summen Summen;
    long double a = 0;
    long double b = 0;
    long double r = 0;            // correlation coefficient (weighted: Suv/√(Suu·Svv))
    long double Quadratsumme = 0; // Σw (v − a − b·u)², χ² when w = 1/u²
    bool Vorhanden = false;       // a line has been fitted (the model that set it lives)
    bool Gewichtet = false;       // fitted with weights
    // The weights are 1/σ² of known standard uncertainties: the scatter factor is 1, not
    // the residual variance. Only a weighted line takes it.
    bool Absolut = false;

    // b = Sxy/Sxx, a = v̄ − b·ū, r = Sxy/√(Sxx·Syy), then the residual sum of squares. No
    // spread in u divides by zero (flagged; the caller decides); no spread in v leaves r
    // undefined (NaN) and the line horizontal.
    static Geradenanpassung Anpassen(const Wertefeld& punkte);
    // The line of the included points weighted by a scheme (Keine: the line above, to the
    // bit). A point the scheme cannot weight gives NaN weights; check first
    // (Gewichtung_Pruefen).
    static Geradenanpassung Anpassen(const Wertefeld& punkte, Gewichtung g, bool absolut = false);
    // The same through the pairs (u[k], v[k]) of two columns, with their centred sums when
    // they are known already.
    static Geradenanpassung Anpassen(const std::vector<double>& u, const std::vector<double>& v,
                                     const Zentrierte_Summen* summen = nullptr);
    // Through the pairs (u[k], v[k]) with the weights w[k] > 0.
    static Geradenanpassung Anpassen(const std::vector<double>& u, const std::vector<double>& v,
                                     const std::vector<double>& w, bool absolut = false);

    [[nodiscard]] int Freiheitsgrade() const { return Summen.N - 2; }
    // Σw·residual² / (n − 2) (the reduced χ² when w = 1/u²); NaN without a degree of freedom.
    [[nodiscard]] long double Restvarianz() const;
    // The factor σ² of the covariance: the residual variance, or 1 for absolute weights.
    [[nodiscard]] long double Streuungsquadrat() const;
    [[nodiscard]] long double Wert(long double u) const { return a + b * u; }
    // Standard error of the fitted line's prediction for a new point at u with weight w0
    // there, over σ: √(1/w0 + 1/Σw + (u − ū)²/Suu); unweighted √(1 + 1/n + (u − ū)²/Sxx).
    [[nodiscard]] long double Vorhersagefaktor(long double u, long double w0 = 1) const;
    // Standard errors of a and b: σ·√(1/Σw + ū²/Suu) and σ/√Suu.
    [[nodiscard]] long double Standardfehler_a() const;
    [[nodiscard]] long double Standardfehler_b() const;
};

} // namespace fitwerk
