#pragma once

#include "data/TDaten.h"

#include <random>

namespace fitwerk::bench {

// A noisy straight line with positive X and Y (so every closed-form model fits it),
// ascending in X; with ausschluss_jeder > 0 every so many points are excluded.
inline void Messreihe_Fuellen(TDaten& daten, int n, int ausschluss_jeder = 0)
{
    std::mt19937 zufall(42);
    std::normal_distribution<double> rauschen(0.0, 0.5);
    daten.Clear();
    daten.SetAnzahl(n);
    for (int i = 0; i < n; ++i) {
        const double x = 1.0 + 10.0 * i / n;
        daten.SetX(i, x);
        daten.SetY(i, 20.0 + 3.0 * x + rauschen(zufall));
        daten.SetAusschluss(i, ausschluss_jeder > 0 && i % ausschluss_jeder == 0);
    }
}

} // namespace fitwerk::bench
