#include "formula/Formelanpassung.h"
#include "formula/Formelauswertung.h"
#include "formula/Modellkatalog.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace fitwerk {
namespace {

struct Testkurve {
    const char* modell;
    std::vector<double> wahr;
    double von;
    double bis;
    int punkte;
    bool logarithmisch;
};

// Typical lab data for every catalogue model: the curve at the true values plus noise of
// 2 % of its range, on a linear or logarithmic grid.
TEST(Modellkatalog, StartwerteFindenDasOptimumOhneHilfe)
{
    const Testkurve kurven[] = {
        {"exp_abfall", {2, 10, 3}, 0, 15, 31, false},
        {"exp2_abfall", {1, 8, 0.5, 4, 5}, 0, 20, 61, false},
        {"michaelis_menten", {12, 2.5}, 0.2, 20, 25, true},
        {"hill", {100, 2.5, 3}, 0.1, 30, 25, true},
        {"logistisch4", {95, 5, 10, 1.5}, 0.1, 1000, 30, true},
        {"logistisch5", {95, 5, 10, 1.5, 0.7}, 0.1, 1000, 40, true},
        {"gauss", {1, 5, 3, 0.8}, 0, 8, 81, false},
        {"lorentz", {0.5, 4, -1, 0.6}, -5, 3, 81, false},
        {"boltzmann", {10, -2, 50, 4}, 20, 80, 61, false},
        {"gompertz", {20, 0.3, 10}, 0, 40, 41, false},
        {"potenz_offset", {3, 0.5, 1.7}, 0.5, 20, 40, false},
    };
    ASSERT_EQ(std::size(kurven), Modellkatalog().size());
    std::mt19937 zufall(20261215);
    for (const auto& kurve : kurven) {
        const auto* modell = Katalogmodell_Finden(kurve.modell);
        ASSERT_NE(modell, nullptr) << kurve.modell;
        const auto formel = Formel::Lesen(modell->formel);
        ASSERT_EQ(formel.Parameter().size(), kurve.wahr.size()) << kurve.modell;

        std::vector<double> x(static_cast<std::size_t>(kurve.punkte));
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(x.size() - 1);
            x[i] = kurve.logarithmisch ? kurve.von * std::pow(kurve.bis / kurve.von, t)
                                       : kurve.von + t * (kurve.bis - kurve.von);
        }
        std::vector<double> y(x.size());
        Formelauswertung(formel).Werte(kurve.wahr, x, y);
        const auto [kleinste, groesste] = std::minmax_element(y.begin(), y.end());
        const double rauschen = 0.02 * (*groesste - *kleinste);
        for (double& w : y)
            w += rauschen * (static_cast<double>(zufall()) / 4294967296.0 - 0.5) * 2;

        const auto start = modell->startwerte(x, y);
        ASSERT_EQ(start.size(), kurve.wahr.size()) << kurve.modell;
        std::vector<Parametervorgabe> automatisch;
        std::vector<Parametervorgabe> aus_wahrheit;
        for (std::size_t i = 0; i < start.size(); ++i) {
            automatisch.push_back({.start = start[i]});
            aus_wahrheit.push_back({.start = kurve.wahr[i]});
        }
        const auto e = Formel_Anpassen(formel, x, y, automatisch);
        const auto referenz = Formel_Anpassen(formel, x, y, aus_wahrheit);
        ASSERT_TRUE(referenz.ok) << kurve.modell << ": " << referenz.meldung;
        ASSERT_TRUE(e.ok) << kurve.modell << ": " << e.meldung;
        EXPECT_NAHE_TOL(e.restquadratsumme, referenz.restquadratsumme, 1e-9, 0) << kurve.modell;
        for (std::size_t i = 0; i < start.size(); ++i)
            EXPECT_NAHE_TOL(e.parameter[i].wert, referenz.parameter[i].wert, 1e-6, 1e-9)
                << kurve.modell << ' ' << e.parameter[i].name;
    }
}

} // namespace
} // namespace fitwerk
