// Formula fits: every NIST reference problem collected in the tests from both starting
// points (counting how many reach the certified digits), and a four-parameter Gauss peak
// on 10^6 points from the catalogue's own start values.
#include "formula/Formelanpassung.h"
#include "formula/Formelauswertung.h"
#include "formula/Modellkatalog.h"
#include "formula/Nistpruefung.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace fitwerk {
namespace {

// How many cases reach the certified digits (Nistvergleich::Geloest).
void BM_Nist_Referenzprobleme(benchmark::State& state)
{
    const auto probleme = Nistprobleme_Laden(FITWERK_TESTDATEN "/nist-nls");
    int geloest = 0;
    int faelle = 0;
    for (auto _ : state) {
        geloest = 0;
        faelle = 0;
        for (const auto& p : probleme) {
            for (const auto* start : {&p.start1, &p.start2}) {
                const auto e = Nist_Anpassen(p, *start);
                ++faelle;
                geloest += e.ok && Nist_Vergleichen(p, e).Geloest();
            }
        }
    }
    state.counters["geloest"] = geloest;
    state.counters["faelle"] = faelle;
}
BENCHMARK(BM_Nist_Referenzprobleme)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Gauss_Peak(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto* modell = Katalogmodell_Finden("gauss");
    const auto formel = Formel::Lesen(modell->formel);
    std::vector<double> x(n);
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = 10.0 * static_cast<double>(i) / static_cast<double>(n);
    Formelauswertung(formel).Werte(std::vector<double>{1, 5, 4.2, 0.7}, x, y);
    std::mt19937 zufall(7);
    std::normal_distribution<double> rauschen(0, 0.05);
    for (double& w : y)
        w += rauschen(zufall);
    for (auto _ : state) {
        const auto start = modell->startwerte(x, y);
        std::vector<Parametervorgabe> vorgaben;
        for (double s : start)
            vorgaben.push_back({.start = s});
        const auto e = Formel_Anpassen(formel, x, y, vorgaben);
        if (!e.ok)
            state.SkipWithError(e.meldung.c_str());
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_Gauss_Peak)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace fitwerk

BENCHMARK_MAIN();
