// Benchmarks of the data entry grid: refilling it from the document, one cell edit with
// its refit and repaint, and opening a measurement file up to the filled grid.
#include "app/Gittermodell.h"
#include "app/Programmstart.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "report/TAusgabeFormular.h"
#include "base/Gebietsschema.h"
#include "regression/Modustyp.h"
#include "report/Zahlenstil.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTemporaryDir>

#include "Messreihe.h"

#include <benchmark/benchmark.h>

namespace {

using namespace fitwerk;

Tanwendungsfenster* Fenster = nullptr;
QTemporaryDir* Ordner = nullptr;

// A noisy straight line, sorted by X, with every 50th point excluded, fitted linearly; the
// grid fills itself from the document.
void Gitter_Fuellen(int n)
{
    if (Fenster->DatenObjekt().Anzahl() == n)
        return;
    TDaten daten;
    bench::Messreihe_Fuellen(daten, n, 50);
    Fenster->Dok().Neu();
    Fenster->Dok().Aendern(QStringLiteral("Messreihe"), std::move(daten));
    Fenster->Dok().Modus_Setzen(L_Regression, 0);
}

void Gitter_Daten2Form(benchmark::State& state)
{
    Gitter_Fuellen(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Fenster->Eingabeformular()->Daten2Form();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Gitter_Daten2Form)->Arg(100000)->Unit(benchmark::kMillisecond);

// The user committing a new Y in a cell of the visible rows: write-back through the
// document, refit, and the repaint of the rows on screen with their computed columns.
void Gitter_Zellbearbeitung(benchmark::State& state)
{
    Gitter_Fuellen(static_cast<int>(state.range(0)));
    QTableView* gitter = Fenster->Eingabeformular()->Gitter();
    Gittermodell* modell = Fenster->Eingabeformular()->Modell();
    const QModelIndex zelle = modell->index(10, Gittermodell::SpalteY);
    const QString werte[2] = {QStringLiteral("7,25"), modell->data(zelle, Qt::EditRole).toString()};
    int i = 0;
    for (auto _ : state) {
        modell->setData(zelle, werte[i]);
        i = 1 - i;
        gitter->viewport()->repaint();
    }
    if (Fenster->DatenObjekt().Anzahl() != state.range(0))
        state.SkipWithError("write-back lost points");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Gitter_Zellbearbeitung)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Opening a measurement file of n points until the grid shows it with its computed columns.
void Datei_Oeffnen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QString pfad = Ordner->filePath(QStringLiteral("messreihe.tab"));
    Gitter_Fuellen(n);
    Fenster->Dok().Speichern(pfad);
    QTableView* gitter = Fenster->Eingabeformular()->Gitter();
    for (auto _ : state) {
        Fenster->Datei_Oeffnen(pfad);
        gitter->viewport()->repaint();
    }
    if (Fenster->DatenObjekt().Anzahl() != n)
        state.SkipWithError("open lost points");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(Datei_Oeffnen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// "Statistische Werte": the report page made, written to its file and shown in the viewer,
// laid out down to its last row as the viewer's scroll bar needs it.
void Bericht_Anzeigen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Gitter_Fuellen(n);
    TAusgabeFormular* ansicht = Fenster->AusgabeFormular();
    for (auto _ : state) {
        Fenster->Aktion("StatistischeWerte1")->trigger();
        QApplication::processEvents();
        benchmark::DoNotOptimize(ansicht->WebBrowser1->document()->size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(Bericht_Anzeigen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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

    QTemporaryDir ordner;
    Ordner = &ordner;
    Tanwendungsfenster fenster;
    Fenster = &fenster;
    // Shown, so that a repaint draws the rows on screen as the user sees them.
    fenster.resize(1000, 700);
    fenster.show();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
