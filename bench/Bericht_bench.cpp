// The report page of 10^5 and 10^6 points: written to its file as it is made, as HTML or as
// text (time and peak working memory beside the data), and as the line list a page shown
// from memory needs.
#include "Messreihe.h"
#include "Speicherzaehler.h"

#include "base/Gebietsschema.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"
#include "report/TDatenAusgabe.h"
#include "report/Textbericht.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace fitwerk;

// A linear fit of n points with every tenth excluded, reported in the starting styles.
class Berichtsfall {
public:
    explicit Berichtsfall(int n)
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        bench::Messreihe_Fuellen(Daten, n, 10);
        Regression.Setdaten(Daten.Feld());
        Regression.Set_Regression(L_Regression);
        Ausgabe.Daten = &Daten;
        Ausgabe.Regression = &Regression;
        Ausgabe.Formate = &Formate;
    }

    TDaten Daten;
    TRegression Regression;
    Ausgabeformate Formate = Ausgabeformate::Startwerte();
    TDatenAusgabe Ausgabe;
};

// The second argument writes the text form instead of the HTML page.
void Bericht_Datei(benchmark::State& state)
{
    const Berichtsfall fall(static_cast<int>(state.range(0)));
    const bool text = state.range(1) != 0;
    const std::string datei =
        (std::filesystem::temp_directory_path() / (text ? "fitwerk-bench-bericht.txt" : "fitwerk-bench-bericht.html"))
            .string();
    std::size_t spitze = 0;
    for (auto _ : state) {
        bench::Speicher_Zuruecksetzen();
        const std::size_t vorher = bench::Speicher_Spitze();
        if (text)
            Textdatei_Schreiben(datei, [&fall](Textbericht& t) { fall.Ausgabe.Seite(t); });
        else
            fall.Ausgabe.Seite_Schreiben(datei);
        spitze = bench::Speicher_Spitze() - vorher;
    }
    state.counters["Datei_MiB"] = static_cast<double>(std::filesystem::file_size(datei)) / (1024.0 * 1024.0);
    std::filesystem::remove(datei);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench::Spitze_Melden(state, spitze);
}
BENCHMARK(Bericht_Datei)
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

void Bericht_Zeilenliste(benchmark::State& state)
{
    const Berichtsfall fall(static_cast<int>(state.range(0)));
    std::size_t spitze = 0;
    for (auto _ : state) {
        bench::Speicher_Zuruecksetzen();
        const std::size_t vorher = bench::Speicher_Spitze();
        const Zeilenliste seite = fall.Ausgabe.Seite();
        benchmark::DoNotOptimize(seite.data());
        spitze = bench::Speicher_Spitze() - vorher;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench::Spitze_Melden(state, spitze);
}
BENCHMARK(Bericht_Zeilenliste)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
