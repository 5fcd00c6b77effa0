// Benchmarks of the computing core: sorting, fits, band.
#include "Messreihe.h"
#include "Speicherzaehler.h"

#include "base/Gebietsschema.h"
#include "cli/Json.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ostream>
#include <streambuf>
#include <random>

namespace {

using namespace fitwerk;

TDaten Messreihe(int n)
{
    TDaten d;
    bench::Messreihe_Fuellen(d, n);
    return d;
}

// A load and unload series (X rising, then falling) and a random order.
void Sortieren(benchmark::State& state, bool steigend_fallend)
{
    const int n = static_cast<int>(state.range(0));
    TDaten vorlage;
    std::mt19937 zufall(3);
    for (int i = 0; i < n; ++i)
        vorlage.SetX(i, steigend_fallend ? (i < n / 2 ? i : n - i) : std::uniform_real_distribution<double>()(zufall));
    for (auto _ : state) {
        state.PauseTiming();
        TDaten d = vorlage;
        state.ResumeTiming();
        d.Sort(true);
        benchmark::DoNotOptimize(d.Feld().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(Sortieren, SteigendFallend, true)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sortieren, Zufall, false)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Anpassung(benchmark::State& state, int modus)
{
    const TDaten d = Messreihe(static_cast<int>(state.range(0)));
    TRegression r;
    r.Setdaten(d.Feld());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.Set_Regression(modus));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(Anpassung, Linear, L_Regression)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Anpassung, Suche, Suche_Regression)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Weighted by 1/x²: the weights come from the points once, then every model fits with them.
void Gewichtete_Anpassung(benchmark::State& state, int modus)
{
    const TDaten d = Messreihe(static_cast<int>(state.range(0)));
    TRegression r;
    Modellvorgaben v;
    v.Gewichte = Gewichtung::X2;
    v.Polynomgrad = 3;
    r.Vorgaben_Setzen(v);
    r.Setdaten(d.Feld());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.Set_Regression(modus));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(Gewichtete_Anpassung, Linear, L_Regression)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gewichtete_Anpassung, Exponentiell, E_Regression)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gewichtete_Anpassung, Polynom_Grad3, Poly_Regress)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The first fit on new points, as in a process that reads a file and fits once: the sums
// step (columns, repeated X, centred sums) is part of the time. Two series alternate, so
// that nothing computed for the one serves the other.
void Erste_Anpassung(benchmark::State& state, int modus, int grad)
{
    const TDaten a = Messreihe(static_cast<int>(state.range(0)));
    TDaten b = a;
    b.SetY(0, b.Feld()[0].Y + 1);
    TRegression r;
    bool erste = true;
    for (auto _ : state) {
        state.PauseTiming();
        r.Setdaten((erste ? a : b).Feld());
        r.SetPolynomgrad(static_cast<std::uint8_t>(grad));
        erste = !erste;
        state.ResumeTiming();
        benchmark::DoNotOptimize(r.Set_Regression(modus));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(Erste_Anpassung, Linear, L_Regression, 0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erste_Anpassung, Suche, Suche_Regression, 0)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erste_Anpassung, Polynom_Grad10, Poly_Regress, 10)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erste_Anpassung, Spline, Spline_Regression, 0)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The spline's 10^6 second derivatives as the command line writes them.
void Json_Spline(benchmark::State& state)
{
    const TDaten d = Messreihe(static_cast<int>(state.range(0)));
    TRegression r;
    r.Setdaten(d.Feld());
    r.Set_Regression(Spline_Regression);
    struct Verwerfen final : std::streambuf {
        int_type overflow(int_type c) override { return c; }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    } verwerfen;
    std::ostream out(&verwerfen);
    for (auto _ : state)
        Json_Liste_Schreiben(out, r.Spline().Spline_M);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Json_Spline)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The polynomial is fitted by streaming QR: time grows with n·d², memory stays with d².
// Degree 100 on a noisy line is refused as numerically singular, after the same work.
void Polynom(benchmark::State& state, int grad)
{
    const TDaten d = Messreihe(static_cast<int>(state.range(0)));
    TRegression r;
    r.Setdaten(d.Feld());
    for (auto _ : state) {
        r.SetPolynomgrad(static_cast<std::uint8_t>(grad));
        benchmark::DoNotOptimize(r.Set_Regression(Poly_Regress));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(Polynom, Grad10, 10)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Polynom, Grad100, 100)->Arg(100000)->Unit(benchmark::kMillisecond);

void Spline_Anpassen(benchmark::State& state)
{
    const TDaten d = Messreihe(static_cast<int>(state.range(0)));
    TRegression r;
    r.Setdaten(d.Feld());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.Set_Regression(Spline_Regression));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Spline_Anpassen)->Arg(100000)->Unit(benchmark::kMillisecond);

void Spline_Auswerten(benchmark::State& state)
{
    const TDaten d = Messreihe(100000);
    TRegression r;
    r.Setdaten(d.Feld());
    r.Set_Regression(Spline_Regression);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double summe = 0;
        for (int i = 0; i < n; ++i)
            summe += r.Funktion(1.0 + 10.0 * i / n);
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Spline_Auswerten)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Newton(benchmark::State& state)
{
    // A straight line on binary fractions keeps every step exact, so all n knots are
    // worked through (n^2 steps); noisy data are refused within the first knots.
    TDaten d;
    const int n = static_cast<int>(state.range(0));
    std::mt19937 zufall(11);
    std::normal_distribution<double> rauschen(0.0, 0.5);
    for (int i = 0; i < n; ++i) {
        const double x = i / 32768.0;
        d.SetX(i, x);
        d.SetY(i, 3.0 * x + 20.0 + (state.range(1) != 0 ? rauschen(zufall) : 0.0));
    }
    TRegression r;
    r.Setdaten(d.Feld());
    std::size_t spitze = 0;
    for (auto _ : state) {
        bench::Speicher_Zuruecksetzen();
        const std::size_t vorher = bench::Speicher_Spitze();
        benchmark::DoNotOptimize(r.Set_Regression(NewtonInterpolynome));
        spitze = bench::Speicher_Spitze() - vorher;
    }
    state.counters["Spitze_KiB"] = static_cast<double>(spitze) / 1024.0;
}
BENCHMARK(Newton)->ArgNames({"n", "Rauschen"})->Args({5000, 0})->Args({20000, 0})->Args({50000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
