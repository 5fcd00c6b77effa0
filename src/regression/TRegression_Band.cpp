#include "regression/TRegression.h"

#include "base/Gleitkomma.h"
#include "regression/T_Faktor.h"

#include <cmath>

namespace fitwerk {

double TRegression::Vertrauensband(double x, int enge) const
{
    // Enge 0, 1, 2 are the levels 1, 2, 3; every other value is the 99 % level.
    const int stufe = enge == 0 ? 1 : enge == 1 ? 2 : 3;
    return Gleitkomma_Absorbieren([&] { return Geradenband(x, T_Faktor(stufe, FN2 - 2.0)); }, 0.0);
}

double TRegression::Xpm(double x, int sigma) const
{
    return Gleitkomma_Absorbieren(
        [&] {
            const double t = T_Faktor(sigma, FN2 - 2.0);
            if (Modus == L_Regression)
                return Geradenband(x, t);
            if (Modus == Ln_Regression)
                return Logarithmusband(x, t);
            return 0.0;
        },
        0.0);
}

// Fitted value plus t times the residual standard deviation times
// sqrt(1 + 1/n + (x - mean)² / Σ(x - mean)²), from the sums and B as they stand.
double TRegression::Geradenband(double x, double t) const
{
    const double n = FN2;
    const double sxx = FQuadrat_X - FSumme_X * FSumme_X / n;
    const double abstand = x - FMittel_X;
    const double w = std::sqrt(1 / n + 1 + abstand * abstand / sxx);
    return w * (t * FStandard_X) + (abstand * FB + FMittel_Y);
}

// The logarithmic model is the straight line Y = A + B·u in u = ln X, and its band is the
// prediction band of that line: A + B·ln x + t·s·sqrt(1 + 1/n + (ln x - mean u)² / Σ(u - mean u)²).
// The model keeps no residual scatter and its sums are those of the untransformed points,
// so n, the mean and spread of u and s² = Σ(Y - A - B·u)² / (n - 2) come from the included
// points of the copy with X > 0. For x <= 0 there is no band (0), like the model's value.
double TRegression::Logarithmusband(double x, double t) const
{
    if (x <= 0)
        return 0.0;
    int n = 0;
    double summe_u = 0;
    for (const Werttyp& p : Feld) {
        if (!p.Ausschluss && p.X > 0) {
            ++n;
            summe_u += std::log(p.X);
        }
    }
    const double mittel_u = summe_u / n;
    double streuung_u = 0;
    double residuen = 0;
    for (const Werttyp& p : Feld) {
        if (!p.Ausschluss && p.X > 0) {
            const double u = std::log(p.X);
            const double residuum = p.Y - (FA + FB * u);
            streuung_u += (u - mittel_u) * (u - mittel_u);
            residuen += residuum * residuum;
        }
    }
    const double s = std::sqrt(residuen / (n - 2));
    const double u = std::log(x);
    const double w = std::sqrt(1 + 1.0 / n + (u - mittel_u) * (u - mittel_u) / streuung_u);
    return FA + FB * u + t * s * w;
}

} // namespace fitwerk
