// Measurement files: writing and reading 10^5 and 10^6 points (time and peak working
// memory), and files that claim far more points than they hold.
#include "Messreihe.h"
#include "Speicherzaehler.h"

#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "data/TDaten.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace fitwerk;

std::string Bench_Datei(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("fitwerk-bench-" + name + ".tab")).string();
}

void Spitze_Melden(benchmark::State& state, std::size_t spitze)
{
    state.counters["Spitze_MiB"] = static_cast<double>(spitze) / (1024.0 * 1024.0);
    state.counters["Bytes_je_Punkt"] = static_cast<double>(spitze) / static_cast<double>(state.range(0));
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
    Spitze_Melden(state, spitze);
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
    Spitze_Melden(state, spitze);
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

// Twenty-odd bytes that claim n points: the cost should follow the claim, with no worse
// constant than a real file of that many points (compare Messdatei_Lesen).
void Messdatei_Lesen_Behauptet(benchmark::State& state)
{
    const std::string datei = Bench_Datei("behauptet-" + std::to_string(state.range(0)));
    Datei_Schreiben(datei, "[Daten]\r\nAnzahl=" + std::to_string(state.range(0)) + "\r\n");
    Lesen_Messen(state, datei);
}
BENCHMARK(Messdatei_Lesen_Behauptet)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

} // namespace
