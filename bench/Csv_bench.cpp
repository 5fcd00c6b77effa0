// CSV import through the core: a file of a million lines read into preview text and
// values, in the decimal mode a German file needs and in the plain "." mode; the layout
// guess on hostile and on large files; a file of nothing but empty lines.
#include "Speicherzaehler.h"

#include "base/Datei.h"
#include "csv/CsvLesen.h"
#include "csv/CsvRaten.h"
#include "csv/CsvSchreiben.h"
#include "data/TDaten.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace fitwerk;

// "i;x;y" lines with six decimals, the separator given; the file is written once and kept
// in the temporary folder, so other tools can read the same bytes.
std::string Bench_Datei(int zeilen, char dezimal)
{
    const std::string pfad = (std::filesystem::temp_directory_path() /
                              ("fitwerk-bench-" + std::to_string(zeilen) + (dezimal == ',' ? "-komma" : "-punkt") + ".csv"))
                                 .string();
    if (Datei_Existiert(pfad))
        return pfad;
    std::mt19937 zufall(7);
    std::normal_distribution<double> rauschen(0.0, 0.5);
    std::string text;
    text.reserve(static_cast<std::size_t>(zeilen) * 32);
    char puffer[64];
    const auto zahl = [&](double wert) {
        const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 6).ptr;
        for (char* c = puffer; c != ende; ++c)
            text += *c == '.' ? dezimal : *c;
    };
    for (int i = 0; i < zeilen; ++i) {
        const double x = 1.0 + 10.0 * i / zeilen;
        text += std::to_string(i + 1);
        text += ';';
        zahl(x);
        text += ';';
        zahl(20.0 + 3.0 * x + rauschen(zufall));
        text += '\n';
    }
    Datei_Schreiben(pfad, text);
    return pfad;
}

void Csv_Import(benchmark::State& state, char dezimal, Dezimalmodus modus)
{
    const std::string pfad = Bench_Datei(static_cast<int>(state.range(0)), dezimal);
    CsvFormat format;
    format.Dezimal = modus;
    std::size_t spitze = 0;
    for (auto _ : state) {
        bench::Speicher_Zuruecksetzen();
        const std::size_t vorher = bench::Speicher_Spitze();
        const CsvInhalt inhalt = Csv_Datei_Lesen(pfad, format);
        benchmark::DoNotOptimize(inhalt.X.data());
        spitze = bench::Speicher_Spitze() - vorher;
    }
    state.counters["Spitze_MiB"] = static_cast<double>(spitze) / (1024.0 * 1024.0);
    state.counters["Datei_MiB"] = static_cast<double>(std::filesystem::file_size(pfad)) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(Csv_Import, Komma_Automatisch, ',', Dezimalmodus::Automatisch)
    ->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Csv_Import, Punkt_Automatisch, '.', Dezimalmodus::Automatisch)
    ->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Csv_Import, Punkt, '.', Dezimalmodus::Punkt)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The import into the data set as the dialog's OK does it: values taken over and sorted.
void Csv_Uebernahme(benchmark::State& state)
{
    CsvFormat format;
    const CsvInhalt inhalt = Csv_Datei_Lesen(Bench_Datei(static_cast<int>(state.range(0)), ','), format);
    for (auto _ : state) {
        TDaten daten;
        Csv_Uebernehmen(inhalt, daten);
        benchmark::DoNotOptimize(daten.Anzahl());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Csv_Uebernahme)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Csv_Export(benchmark::State& state)
{
    TDaten daten;
    Csv_Uebernehmen(Csv_Datei_Lesen(Bench_Datei(static_cast<int>(state.range(0)), ','), CsvFormat{}), daten);
    const std::string pfad = (std::filesystem::temp_directory_path() / "fitwerk-bench-export.csv").string();
    for (auto _ : state)
        Csv_Schreiben(pfad, daten, CsvExportformat{});
    std::filesystem::remove(pfad);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Csv_Export)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The layout guess on one line of "1;" repeated, range(0) bytes long, as the import dialog
// meets it in a new file: the work grows with the line, not with its square.
void Csv_Raten_Lange_Zeile(benchmark::State& state)
{
    std::string zeile;
    while (zeile.size() < static_cast<std::size_t>(state.range(0)))
        zeile += "1;";
    for (auto _ : state)
        benchmark::DoNotOptimize(Csv_Anfang_Raten(zeile, true));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Csv_Raten_Lange_Zeile)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity();

// A new file of any size is guessed from its first bytes alone, as the dialog reads them.
void Csv_Raten_Dateianfang(benchmark::State& state)
{
    const std::string bytes = Datei_Lesen(Bench_Datei(static_cast<int>(state.range(0)), ','));
    const std::string_view anfang(bytes.data(), std::min(bytes.size(), Csv_Probegroesse));
    for (auto _ : state)
        benchmark::DoNotOptimize(Csv_Anfang_Raten(anfang, anfang.size() == bytes.size()));
}
BENCHMARK(Csv_Raten_Dateianfang)->Arg(1000000)->Unit(benchmark::kMillisecond);

// range(0) bytes of empty lines: passed over while reading, they cost the text and no list.
void Csv_Leerzeilen(benchmark::State& state)
{
    const std::string text(static_cast<std::size_t>(state.range(0)), '\n');
    std::size_t spitze = 0;
    for (auto _ : state) {
        bench::Speicher_Zuruecksetzen();
        const std::size_t vorher = bench::Speicher_Spitze();
        const CsvInhalt inhalt = Csv_Lesen(text, CsvFormat{});
        benchmark::DoNotOptimize(inhalt.X.data());
        spitze = bench::Speicher_Spitze() - vorher;
    }
    state.counters["Spitze_MiB"] = static_cast<double>(spitze) / (1024.0 * 1024.0);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Csv_Leerzeilen)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

} // namespace
