// Benchmarks of the data entry grid: refilling it from a data set, and the write-back,
// refit and recomputation that every change of the current cell runs.
#include "app/Gittermodell.h"
#include "app/Programmstart.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "base/Gebietsschema.h"
#include "regression/Modustyp.h"
#include "report/Zahlenstil.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

#include "Messreihe.h"

#include <benchmark/benchmark.h>


namespace {

using namespace fitwerk;

Tanwendungsfenster* Fenster = nullptr;

// A noisy straight line, sorted by X, with every 50th point excluded; the grid is filled
// from it and the fit is linear.
void Gitter_Fuellen(int n)
{
    TDaten& daten = Fenster->DatenObjekt();
    bench::Messreihe_Fuellen(daten, n, 50);
    Fenster->RegressionObjekt().Setdaten(daten.Feld());
    Fenster->RegressionObjekt().Set_Regression(L_Regression);
    Fenster->Eingabeformular()->Daten2Form();
}

void Gitter_Daten2Form(benchmark::State& state)
{
    Gitter_Fuellen(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Fenster->Eingabeformular()->Daten2Form();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Gitter_Daten2Form)->Arg(100000)->Unit(benchmark::kMillisecond);

// The user moving between two cells of the X column: each move writes the whole grid back,
// refits and recomputes the fitted value, deviation and band of every row.
void Gitter_Zellwahl(benchmark::State& state)
{
    Gitter_Fuellen(static_cast<int>(state.range(0)));
    QTableView* gitter = Fenster->Eingabeformular()->Gitter();
    const Gittermodell* modell = Fenster->Eingabeformular()->Modell();
    int zeile = 0;
    for (auto _ : state) {
        zeile = 1 - zeile;
        gitter->setCurrentIndex(modell->index(zeile, Gittermodell::SpalteX));
    }
    if (Fenster->DatenObjekt().Anzahl() != state.range(0))
        state.SkipWithError("write-back lost points");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Gitter_Zellwahl)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings folder of its own, so the run leaves the user's settings alone.
    QTemporaryDir heimat;
    qputenv("XDG_CONFIG_HOME", heimat.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", heimat.path().toUtf8());
    QApplication anwendung(argc, argv);
    Programm_Vorbereiten(anwendung);
    Systemformat_Setzen(Gebietsschema::Deutsch());
    Zahlformate() = Ausgabeformate::Startwerte();

    Tanwendungsfenster fenster;
    Fenster = &fenster;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
