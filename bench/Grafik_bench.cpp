// Benchmarks of the chart: composing the series of a large data set (points, curve,
// band, axes) and drawing the chart once into an image, as saving and copying do.
#include "app/Programmstart.h"
#include "app/Tanwendungsfenster.h"
#include "base/Gebietsschema.h"
#include "chart/Ausschnitt.h"
#include "chart/Grafikaufbau.h"
#include "chart/Plotdaten.h"
#include "chart/Tchartform.h"
#include "regression/Modustyp.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QImage>
#include <QTemporaryDir>

#include "Messreihe.h"

#include <benchmark/benchmark.h>

#include <random>


namespace {

using namespace fitwerk;

Tanwendungsfenster* Fenster = nullptr;

// A noisy straight line with every 50th point excluded, fitted linearly; the ranges are
// the plot dialog's proposals.
Grafikvorgaben Daten_Fuellen(int n)
{
    TDaten daten;
    bench::Messreihe_Fuellen(daten, n, 50);
    Fenster->Dok().Aendern(QStringLiteral("Messreihe"), std::move(daten));
    Fenster->Dok().Modus_Setzen(L_Regression, 0);
    const Bereichsvorschlag b = Bereich_Vorschlagen(Fenster->DatenObjekt(), Fenster->RegressionObjekt());
    Grafikvorgaben v;
    v.Xu = b.Xmin;
    v.Xo = b.Xmax;
    v.Yu = b.Ymin;
    v.Yo = b.Ymax;
    return v;
}

void Grafik_Aufbau(benchmark::State& state)
{
    const Grafikvorgaben v = Daten_Fuellen(static_cast<int>(state.range(0)));
    Tchartform& form = *Fenster->Chartform();
    for (auto _ : state)
        form.Aufbauen(Fenster->DatenObjekt(), Fenster->RegressionObjekt(), v);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Grafik_Aufbau)->Arg(100000)->Unit(benchmark::kMillisecond);

// What the user waits for after "Grafik anzeigen": the composition and the first drawing.
void Grafik_Aufbau_und_Bild(benchmark::State& state)
{
    const Grafikvorgaben v = Daten_Fuellen(static_cast<int>(state.range(0)));
    Tchartform& form = *Fenster->Chartform();
    for (auto _ : state) {
        form.Aufbauen(Fenster->DatenObjekt(), Fenster->RegressionObjekt(), v);
        const QImage bild = form.Bild();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Grafik_Aufbau_und_Bild)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Drawing again, as a resized window or a repaint does: the 3D look draws every symbol twice.
void Grafik_Bild(benchmark::State& state)
{
    const Grafikvorgaben v = Daten_Fuellen(static_cast<int>(state.range(0)));
    Tchartform& form = *Fenster->Chartform();
    form.Aufbauen(Fenster->DatenObjekt(), Fenster->RegressionObjekt(), v);
    if (state.range(1) != 0)
        form.Show3Dclick();
    for (auto _ : state) {
        const QImage bild = form.Bild();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Grafik_Bild)->Args({100000, 0})->Args({100000, 1})->Args({1000000, 0})->Unit(benchmark::kMillisecond);

// Drawing with error bars on every point: u between 0.1 and 2 at random, so that the bars
// of the points in one pixel column differ in length and the sieve must keep the longest.
void Grafik_Bild_Fehlerbalken(benchmark::State& state)
{
    Grafikvorgaben v = Daten_Fuellen(static_cast<int>(state.range(0)));
    TDaten daten = Fenster->DatenObjekt();
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> unsicherheit(0.1, 2.0);
    for (int i = 0; i < daten.Anzahl(); ++i) {
        Werttyp p = daten.Feld()[static_cast<std::size_t>(i)];
        p.U = unsicherheit(zufall);
        daten.SetPunkt(i, p);
    }
    Fenster->Dok().Aendern(QStringLiteral("Unsicherheiten"), std::move(daten));
    const Bereichsvorschlag b = Bereich_Vorschlagen(Fenster->DatenObjekt(), Fenster->RegressionObjekt());
    v.Yu = b.Ymin;
    v.Yo = b.Ymax;
    Tchartform& form = *Fenster->Chartform();
    form.Aufbauen(Fenster->DatenObjekt(), Fenster->RegressionObjekt(), v);
    if (!form.Fehlerbalken_Sichtbar())
        state.SkipWithError("keine Fehlerbalken");
    for (auto _ : state) {
        const QImage bild = form.Bild();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Grafik_Bild_Fehlerbalken)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One step of zooming or panning as the user sees it: the new part set (axes, curve and band
// sampled afresh, residual plot following) and the window drawn again. The second argument
// shows the residual plot.
Tchartform& Gezeigt(benchmark::State& state)
{
    const Grafikvorgaben v = Daten_Fuellen(static_cast<int>(state.range(0)));
    Tchartform& form = *Fenster->Chartform();
    form.Aufbauen(Fenster->DatenObjekt(), Fenster->RegressionObjekt(), v);
    QAction* residuen = form.Eintrag("Residuenzeigen1");
    if (residuen->isChecked() != (state.range(1) != 0))
        residuen->trigger();
    QApplication::processEvents();
    return form;
}

void Grafik_Zoomen(benchmark::State& state)
{
    Tchartform& form = Gezeigt(state);
    const Ausschnitt grund = form.Sichtausschnitt();
    const Ausschnitt nah = Zoomen(grund, 0.4, 0.6, 0.5);
    bool hin = true;
    for (auto _ : state) {
        form.Ausschnitt_Setzen(hin ? nah : grund);
        hin = !hin;
        const QImage bild = form.Bild();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Grafik_Zoomen)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

void Grafik_Schieben(benchmark::State& state)
{
    Tchartform& form = Gezeigt(state);
    form.Ausschnitt_Setzen(Zoomen(form.Sichtausschnitt(), 0.5, 0.5, 0.5));
    double richtung = 0.01;
    int schritte = 0;
    for (auto _ : state) {
        // Back and forth by a hundredth of the width, as a drag moves the part.
        if (++schritte % 20 == 0)
            richtung = -richtung;
        form.Ausschnitt_Setzen(Verschieben(form.Sichtausschnitt(), richtung, 0.0));
        const QImage bild = form.Bild();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Grafik_Schieben)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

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

    Tanwendungsfenster fenster;
    Fenster = &fenster;
    fenster.Chartform()->show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
