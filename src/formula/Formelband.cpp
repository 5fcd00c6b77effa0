#include "formula/Formelband.h"

#include "regression/Quantile.h"

#include <cmath>

namespace fitwerk {

Formelbandbreite Formelband(const Formelprogramm& programm, const Formelergebnis& ergebnis, double x,
                            double niveau, double w0)
{
    std::vector<double> p;
    std::vector<std::size_t> frei;
    for (std::size_t i = 0; i < ergebnis.parameter.size(); ++i) {
        p.push_back(ergebnis.parameter[i].wert);
        if (!ergebnis.parameter[i].fest)
            frei.push_back(i);
    }
    const std::size_t k = frei.size();
    double wert = 0;
    std::vector<double> g(k);
    programm.Werte_und_Ableitungen(p, frei, std::span<const double>(&x, 1), std::span<double>(&wert, 1), g);
    double varianz = 0;
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = 0; b < k; ++b)
            varianz += g[a] * ergebnis.kovarianz[a * k + b] * g[b];
    const double t = T_Quantil(ergebnis.freiheitsgrade, 0.5 + niveau / 2);
    const double s2 =
        ergebnis.absolut ? 1.0 : ergebnis.reststandardabweichung * ergebnis.reststandardabweichung;
    return {wert, t * std::sqrt(varianz), t * std::sqrt(varianz + s2 / w0)};
}

} // namespace fitwerk
