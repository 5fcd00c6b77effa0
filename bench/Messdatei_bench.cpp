// Measurement files: writing and reading 10^5 and 10^6 points (time and peak working
// memory), and files that claim far more points than they hold.
#include "Messreihe.h"
#include "Speicherzaehler.h"

#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace fitwerk;

std::string Bench_Datei(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("fitwerk-bench-" + name + ".tab")).string();
}

void Messdatei_Schreiben(benchmark::State& state)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    TDaten d;
    bench::Messreihe_Fuellen(d, static_cast<int>(state.range(0)));
    const std::string datei = Bench_Datei("schreiben");
    std::size_t spitze = 0;
    for (auto _ : state) {
        std::filesystem::remove(datei);
        bench::Speicher_Zuruecksetzen();
        const std::size_t vorher = bench::Speicher_Spitze();
        d.SaveToFile(datei);
        spitze = bench::Speicher_Spitze() - vorher;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench::Spitze_Melden(state, spitze);
}
BENCHMARK(Messdatei_Schreiben)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Reads into a fresh data set, sorting included, as opening a file does.
void Lesen_Messen(benchmark::State& state, const std::string& datei)
{
    std::size_t spitze = 0;
    for (auto _ : state) {
        bench::Speicher_Zuruecksetzen();
        const std::size_t vorher = bench::Speicher_Spitze();
        TDaten d;
        d.LoadfromFile(datei);
        benchmark::DoNotOptimize(d.Feld().data());
        spitze = bench::Speicher_Spitze() - vorher;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench::Spitze_Melden(state, spitze);
}

void Messdatei_Lesen(benchmark::State& state)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    const std::string datei = Bench_Datei("lesen-" + std::to_string(state.range(0)));
    TDaten d;
    bench::Messreihe_Fuellen(d, static_cast<int>(state.range(0)));
    std::filesystem::remove(datei);
    d.SaveToFile(datei);
    Lesen_Messen(state, datei);
}
BENCHMARK(Messdatei_Lesen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Opening as a whole: the points, sorted, then the stored mode fitted. Either the mode
// comes from the image that reading the points returned (einmal = 1: the file is read
// once), or the regression reads the file again for it, passing over the points.
void Messdatei_Oeffnen(benchmark::State& state)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    const std::string datei = Bench_Datei("oeffnen-" + std::to_string(state.range(0)));
    TDaten vorlage;
    bench::Messreihe_Fuellen(vorlage, static_cast<int>(state.range(0)));
    std::filesystem::remove(datei);
    vorlage.SaveToFile(datei);
    TRegression gespeichert;
    gespeichert.Setdaten(vorlage.Feld());
    gespeichert.Set_Regression(L_Regression);
    gespeichert.SaveToFile(datei);
    const bool einmal = state.range(1) != 0;
    std::size_t spitze = 0;
    for (auto _ : state) {
        bench::Speicher_Zuruecksetzen();
        const std::size_t vorher = bench::Speicher_Spitze();
        TDaten d;
        const IniBild abschnitte = d.LoadfromFile(datei);
        TRegression r;
        r.Setdaten(d.Feld());
        benchmark::DoNotOptimize(einmal ? r.Laden(abschnitte) : r.LoadfromFile(datei));
        spitze = bench::Speicher_Spitze() - vorher;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench::Spitze_Melden(state, spitze);
}
BENCHMARK(Messdatei_Oeffnen)->ArgNames({"n", "einmal"})->Args({1000000, 0})->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// Twenty-odd bytes that claim n points: the cost should follow the claim, with no worse
// constant than a real file of that many points (compare Messdatei_Lesen).
void Messdatei_Lesen_Behauptet(benchmark::State& state)
{
    const std::string datei = Bench_Datei("behauptet-" + std::to_string(state.range(0)));
    Datei_Schreiben(datei, "[Daten]\r\nAnzahl=" + std::to_string(state.range(0)) + "\r\n");
    Lesen_Messen(state, datei);
}
BENCHMARK(Messdatei_Lesen_Behauptet)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// Entries placed before "Anzahl": the memory follows the three points used, not the n
// entries (the file is read twice instead).
void Messdatei_Lesen_Eintraege_Vor_Anzahl(benchmark::State& state)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    const std::string datei = Bench_Datei("vorab-" + std::to_string(state.range(0)));
    std::string text = "[Daten]\r\n";
    for (int i = 0; i < state.range(0); ++i)
        text += "x" + std::to_string(i) + "=1,25\r\n";
    Datei_Schreiben(datei, text + "Anzahl=3\r\n");
    Lesen_Messen(state, datei);
}
BENCHMARK(Messdatei_Lesen_Eintraege_Vor_Anzahl)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Random bytes of `mb` megabytes. Without zero bytes and behind a valid header, as garbage in
// a text entry (ohne_null = 1), they are read to the end: the time must grow linearly with
// the size. With zero bytes, as any binary file has, the file is refused at its first piece.
void Messdatei_Zufallsbytes(benchmark::State& state)
{
    const auto groesse = static_cast<std::size_t>(state.range(0)) << 20;
    const bool ohne_null = state.range(1) != 0;
    const std::string datei = Bench_Datei("zufall-" + std::to_string(state.range(0)) + "-" + std::to_string(state.range(1)));
    std::string text = ohne_null ? "[Daten]\r\nAnzahl=1\r\n[Einstellungen]\r\nTitel=" : "";
    std::mt19937_64 zufall(1);
    while (text.size() < groesse) {
        const std::uint64_t wort = zufall();
        for (int i = 0; i < 8; ++i) {
            const auto byte = static_cast<char>(wort >> (8 * i));
            text += ohne_null && byte == 0 ? '\x81' : byte;
        }
    }
    Datei_Schreiben(datei, text);
    for (auto _ : state) {
        TDaten d;
        try {
            d.LoadfromFile(datei);
        } catch (const EDateifehler&) {
        }
        benchmark::DoNotOptimize(d.Feld().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    std::filesystem::remove(datei);
}
BENCHMARK(Messdatei_Zufallsbytes)->ArgNames({"mb", "ohne_null"})->Args({50, 0})->Args({4, 1})->Args({16, 1})->Args({50, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
