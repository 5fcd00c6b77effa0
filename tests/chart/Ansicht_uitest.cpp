#include "chart/Achsen.h"
#include "chart/Diagrammansicht.h"
#include "chart/Grafikaufbau.h"
#include "chart/Grafiktest.h"
#include "chart/Residuen.h"
#include "chart/Restgrafik.h"
#include "chart/Zahlenfeld.h"
#include "regression/Modustyp.h"
#include "support/Vergleich.h"

#include <QApplication>
#include <QCheckBox>
#include <QChartView>
#include <QLogValueAxis>
#include <QStatusBar>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>

namespace fitwerk {
namespace {

using test::Grafiktest;

// The chart window's ways of moving about, driven by mouse, wheel and keys on its view.
class Diagrammansichttest : public Grafiktest {
protected:
    void SetUp() override
    {
        Punkte_Setzen({{0, 1.1}, {1, 2.9}, {2, 5.2}, {3, 6.8}, {4, 9.1, true}, {5, 11.2}, {6, 12.8}, {7, 15.1},
                       {8, 17.2}, {9, 18.9}},
                      L_Regression);
    }

    void Zeigen()
    {
        Grafik_Erstellen();
        Chartform().resize(800, 600);
        QApplication::processEvents();
        // The chart lays itself out for the size shown.
        (void)Chartform().Bild();
    }

    QWidget* Flaeche() { return Chartform().Ansicht()->viewport(); }

    // A place in the view at shares of the plot area (y from the bottom).
    QPoint Ort(double ax, double ay)
    {
        const QRectF f = Chartform().Chart()->plotArea();
        const QPointF imChart(f.left() + ax * f.width(), f.bottom() - ay * f.height());
        return Chartform().Ansicht()->mapFromScene(Chartform().Chart()->mapToScene(imChart));
    }

    // One pixel of the plot area in X, the tolerance of a place taken from the mouse.
    double Pixel_X() { return (Ausschnitt().Xmax - Ausschnitt().Xmin) / Chartform().Chart()->plotArea().width(); }

    fitwerk::Ausschnitt Ausschnitt() { return Chartform().Sichtausschnitt(); }

    void Ziehen(QPoint von, QPoint nach, Qt::MouseButton knopf, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mousePress(Flaeche(), knopf, tasten, von);
        QTest::mouseMove(Flaeche(), (von + nach) / 2);
        QTest::mouseMove(Flaeche(), nach);
        QTest::mouseRelease(Flaeche(), knopf, tasten, nach);
    }

    // On the box, where a click toggles it.
    static void Anklicken(QCheckBox* haken) { QTest::mouseClick(haken, Qt::LeftButton, {}, QPoint(8, haken->height() / 2)); }

    void Rad(QPoint ort, int winkel)
    {
        QWheelEvent rad(ort, Flaeche()->mapToGlobal(ort), QPoint(), QPoint(0, winkel), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(Flaeche(), &rad);
    }
};

TEST_F(Diagrammansichttest, RahmenRadSchiebenUndZurueck)
{
    Zeigen();
    const fitwerk::Ausschnitt grund = Ausschnitt();
    EXPECT_EQ(grund.Xmin, 0.0);
    EXPECT_EQ(grund.Xmax, 9.0);
    const QImage vorher = Chartform().Bild();

    // A rectangle from a quarter to three quarters of the plot area in both directions.
    const double px = Pixel_X();
    Ziehen(Ort(0.25, 0.75), Ort(0.75, 0.25), Qt::LeftButton);
    fitwerk::Ausschnitt a = Ausschnitt();
    EXPECT_NAHE_TOL(a.Xmin, 2.25, 0, 2 * px);
    EXPECT_NAHE_TOL(a.Xmax, 6.75, 0, 2 * px);
    EXPECT_NAHE_TOL((a.Ymin + a.Ymax) / 2, (grund.Ymin + grund.Ymax) / 2, 0, (grund.Ymax - grund.Ymin) / 100);
    EXPECT_NAHE_TOL(a.Ymax - a.Ymin, (grund.Ymax - grund.Ymin) / 2, 0.02, 0);
    // The curve is sampled afresh across the part shown.
    const QList<QXYSeries*> r = Reihen();
    ASSERT_EQ(r[2]->name(), Titel_Kurve());
    EXPECT_EQ(r[2]->count(), 100);
    EXPECT_NAHE(r[2]->at(0).x(), a.Xmin);
    EXPECT_NAHE_TOL(r[2]->at(99).x(), a.Xmax - (a.Xmax - a.Xmin) / 100, 1e-9, 0);
    // Images show what is shown.
    EXPECT_NE(Chartform().Bild(), vorher);

    // A click without dragging changes nothing.
    QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, Ort(0.5, 0.5));
    EXPECT_EQ(Ausschnitt().Xmin, a.Xmin);

    // One wheel notch forward zooms in by 0.8 around the pointer, one back out again.
    Rad(Ort(0.5, 0.5), 120);
    const fitwerk::Ausschnitt b = Ausschnitt();
    EXPECT_NAHE_TOL(b.Xmax - b.Xmin, (a.Xmax - a.Xmin) * 0.8, 1e-9, 0);
    EXPECT_NAHE_TOL((b.Xmin + b.Xmax) / 2, (a.Xmin + a.Xmax) / 2, 0, 2 * px);
    Rad(Ort(0.5, 0.5), -120);
    EXPECT_NAHE_TOL(Ausschnitt().Xmax - Ausschnitt().Xmin, a.Xmax - a.Xmin, 1e-9, 0);

    // The middle button and Shift with the left one pan: the content follows the pointer.
    a = Ausschnitt();
    const double breite = a.Xmax - a.Xmin;
    Ziehen(Ort(0.6, 0.5), Ort(0.4, 0.5), Qt::MiddleButton);
    EXPECT_NAHE_TOL(Ausschnitt().Xmin, a.Xmin + 0.2 * breite, 0, 2 * Pixel_X());
    EXPECT_NAHE_TOL(Ausschnitt().Xmax - Ausschnitt().Xmin, breite, 1e-9, 0);
    Ziehen(Ort(0.4, 0.5), Ort(0.6, 0.5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_NAHE_TOL(Ausschnitt().Xmin, a.Xmin, 0, 2 * Pixel_X());

    // A double click returns to the composed range, and so does Home.
    QTest::mouseDClick(Flaeche(), Qt::LeftButton, {}, Ort(0.5, 0.5));
    EXPECT_EQ(Ausschnitt().Xmin, grund.Xmin);
    EXPECT_EQ(Ausschnitt().Xmax, grund.Xmax);
    EXPECT_EQ(Ausschnitt().Ymin, grund.Ymin);
    EXPECT_EQ(Reihen()[2]->at(0).x(), 0.0);
    Rad(Ort(0.3, 0.3), 240);
    ASSERT_NE(Ausschnitt().Xmin, grund.Xmin);
    Chartform().activateWindow();
    QTest::keyClick(&Chartform(), Qt::Key_Home);
    EXPECT_EQ(Ausschnitt().Xmin, grund.Xmin);
    EXPECT_EQ(Ausschnitt().Ymax, grund.Ymax);
    EXPECT_EQ(Chartform().Eintrag("Ansichtzuruecksetzen1")->text(), QStringLiteral("&Ansicht zurücksetzen"));
}

TEST_F(Diagrammansichttest, ZeigerInDerStatuszeile)
{
    Zeigen();
    QTest::mouseMove(Flaeche(), Ort(0.5, 0.5));
    const QString mitte = Chartform().Statuszeile()->currentMessage();
    EXPECT_TRUE(mitte.startsWith(QStringLiteral("X: 4,5"))) << mitte.toStdString();
    EXPECT_FALSE(mitte.contains(QStringLiteral("Punkt")));

    // Near the excluded point (4; 9,1): its number in the data set and its values.
    const fitwerk::Ausschnitt a = Ausschnitt();
    const QPoint punkt = Ort(Anteil_Von(a.Xmin, a.Xmax, false, 4), Anteil_Von(a.Ymin, a.Ymax, false, 9.1));
    QTest::mouseMove(Flaeche(), punkt + QPoint(2, -1));
    EXPECT_TRUE(Chartform().Statuszeile()->currentMessage().endsWith(
        QStringLiteral("Punkt 5 (ausgeschlossen): X = 4, Y = 9,1")))
        << Chartform().Statuszeile()->currentMessage().toStdString();

    // Outside the plot area nothing is read out.
    QTest::mouseMove(Flaeche(), QPoint(2, 2));
    EXPECT_TRUE(Chartform().Statuszeile()->currentMessage().isEmpty());
}

TEST_F(Diagrammansichttest, ResiduenUnterDemDiagramm)
{
    Zeigen();
    QAction* eintrag = Chartform().Eintrag("Residuenzeigen1");
    ASSERT_NE(eintrag, nullptr);
    EXPECT_TRUE(eintrag->isEnabled());
    EXPECT_FALSE(Chartform().Residuen_Sichtbar());
    const QSize allein = Chartform().Bild().size();

    eintrag->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(eintrag->isChecked());
    EXPECT_TRUE(Chartform().Residuen_Sichtbar());
    Restgrafik& rest = *Chartform().Residuenplot();
    // Its X axis is named as the chart's above.
    EXPECT_EQ(rest.AchseX()->titleText(), Chartform().AchseX()->titleText());
    EXPECT_FALSE(rest.AchseX()->titleText().isEmpty());
    QList<QXYSeries*> reihen;
    for (QAbstractSeries* r : rest.Chart()->series())
        reihen.append(qobject_cast<QXYSeries*>(r));
    ASSERT_EQ(reihen.size(), 3);
    EXPECT_EQ(reihen[1]->name(), Restgrafik::Titel_Residuen());
    const QList<QPointF> kreuze = Punkte_von(reihen[1]);
    const QList<QPointF> kreise = Punkte_von(reihen[2]);
    ASSERT_EQ(kreuze.size(), 9);
    ASSERT_EQ(kreise.size(), 1);
    EXPECT_EQ(Form_von(reihen[2]), Punktform::Kreis);
    // Y - F(X) of each point, the excluded one with its own marker.
    const TRegression& fit = fenster.Dok().Regression();
    EXPECT_NAHE_TOL(kreise[0].y(), 9.1 - fit.Funktion(4), 1e-12, 1e-12);
    EXPECT_NAHE_TOL(kreuze[0].y(), 1.1 - fit.Funktion(0), 1e-12, 1e-12);
    double summe = 0;
    for (const QPointF& p : kreuze)
        summe += p.y();
    EXPECT_NAHE_TOL(summe, 0.0, 0, 1e-9);
    // The zero line across the X range, which follows the chart's.
    EXPECT_EQ(reihen[0]->at(0), QPointF(0, 0));
    EXPECT_EQ(reihen[0]->at(1), QPointF(9, 0));
    Rad(Ort(0.5, 0.5), 120);
    EXPECT_NAHE(Achsenmin(rest.AchseX()), Ausschnitt().Xmin);
    EXPECT_NAHE(Achsenmax(rest.AchseX()), Ausschnitt().Xmax);
    // Images and prints hold both plots.
    const QSize beide = Chartform().Bild().size();
    EXPECT_EQ(beide.width(), allein.width());
    EXPECT_EQ(beide.height(), Chartform().Ansicht()->height() + rest.Ansicht()->height());

    // Models without residuals: the entry is closed and the plot hidden; back with a fit.
    for (const int modus : {Keine, Spline_Regression, NewtonInterpolynome}) {
        fenster.Dok().Modus_Setzen(modus, 0);
        Grafik_Erstellen();
        EXPECT_FALSE(eintrag->isEnabled()) << modus;
        EXPECT_FALSE(Chartform().Residuen_Sichtbar()) << modus;
    }
    fenster.Dok().Modus_Setzen(Q_Regression, 0);
    Grafik_Erstellen();
    EXPECT_TRUE(eintrag->isEnabled());
    EXPECT_TRUE(Chartform().Residuen_Sichtbar());
}

TEST_F(Diagrammansichttest, LogarithmischeAchsenUndIhreAblehnung)
{
    Punkte_Setzen({{1, 3}, {10, 30}, {100, 310}, {1000, 2950}}, P_Regression);
    Chartform().Grafik1Click();
    EXPECT_FALSE(Dialog().LogX->isChecked());
    Anklicken(Dialog().LogX);
    Anklicken(Dialog().LogY);
    ASSERT_TRUE(Dialog().LogX->isChecked());
    // A range down to 0 has no logarithm: refused with a message, the dialog stays.
    Dialog().untergrenze_x->setValue(0);
    QTest::mouseClick(Dialog().startbut, Qt::LeftButton);
    ASSERT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), 1);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).front().startsWith(
        QStringLiteral("Die X-Achse kann nicht logarithmisch geteilt werden")));
    EXPECT_TRUE(Dialog().isVisible());
    Dialog().untergrenze_x->setValue(1);
    Dialog().untergrenze_y->setValue(-2);
    QTest::mouseClick(Dialog().startbut, Qt::LeftButton);
    ASSERT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), 2);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).back().startsWith(QStringLiteral("Die Y-Achse")));
    Dialog().untergrenze_y->setValue(3);
    QTest::mouseClick(Dialog().startbut, Qt::LeftButton);
    EXPECT_FALSE(Dialog().isVisible());

    auto* x = qobject_cast<QLogValueAxis*>(Chartform().Sichtachse(Qt::Horizontal));
    auto* y = qobject_cast<QLogValueAxis*>(Chartform().Sichtachse(Qt::Vertical));
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->min(), 1.0);
    EXPECT_EQ(x->max(), 1000.0);
    // The curve samples lie evenly across the decades.
    const QXYSeries* kurve = Reihen()[1];
    ASSERT_EQ(kurve->name(), Titel_Kurve());
    EXPECT_NAHE(kurve->at(0).x(), 1.0);
    EXPECT_NAHE_TOL(kurve->at(50).x(), std::sqrt(1000.0), 1e-12, 0);
    // Zooming on a logarithmic axis keeps decades: the wheel in the middle keeps 10^1.5 there.
    Chartform().resize(800, 600);
    QApplication::processEvents();
    (void)Chartform().Bild();
    Rad(Ort(0.5, 0.5), 120);
    EXPECT_NAHE_TOL(std::sqrt(x->min() * x->max()), std::sqrt(1000.0), 0.02, 0);
    // The setting is kept with the dialog's other values; the next chart is linear again
    // once it is cleared.
    Chartform().Grafik1Click();
    EXPECT_TRUE(Dialog().LogX->isChecked());
    Anklicken(Dialog().LogX);
    Anklicken(Dialog().LogY);
    QTest::mouseClick(Dialog().startbut, Qt::LeftButton);
    EXPECT_EQ(Chartform().Sichtachse(Qt::Horizontal), Chartform().AchseX());
    EXPECT_EQ(Chartform().Sichtachse(Qt::Vertical), Chartform().AchseY());
}

// Ticking a logarithmic axis while its lower limit is 0 or below proposes a power of ten
// under the smallest positive value; a positive limit stays as typed.
TEST_F(Diagrammansichttest, LogarithmischSchlaegtPositiveUntergrenzeVor)
{
    Punkte_Setzen({{0, 2}, {0.05, 3}, {2, 40}, {30, 700}}, L_Regression);
    Chartform().Grafik1Click();
    ASSERT_EQ(Dialog().untergrenze_x->value(), 0.0);
    Dialog().untergrenze_y->setValue(2);
    Anklicken(Dialog().LogX);
    Anklicken(Dialog().LogY);
    EXPECT_NAHE(Dialog().untergrenze_x->value(), 0.01);
    EXPECT_EQ(Dialog().untergrenze_y->value(), 2.0);
    QTest::mouseClick(Dialog().startbut, Qt::LeftButton);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
    EXPECT_FALSE(Dialog().isVisible());
    // Y down to 0, ticked again: 1, the power of ten under the smallest Y.
    Chartform().Grafik1Click();
    Anklicken(Dialog().LogY);
    Dialog().untergrenze_y->setValue(0);
    Anklicken(Dialog().LogY);
    EXPECT_EQ(Dialog().untergrenze_y->value(), 1.0);
    Anklicken(Dialog().LogX);
    Anklicken(Dialog().LogY);
    QTest::mouseClick(Dialog().startbut, Qt::LeftButton);
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

// Logarithmic axes are divided in decades with the multiples 2 to 9 between them, also
// across little more than a decade, and the residual panel below does the same and names
// its X axis.
TEST_F(Diagrammansichttest, LogarithmischInDekadenMitZwischenstrichen)
{
    Punkte_Setzen({{2, 3}, {5, 8}, {20, 30}, {60, 95}}, L_Regression);
    Chartform().Grafik1Click();
    Anklicken(Dialog().LogX);
    Anklicken(Dialog().LogY);
    QTest::mouseClick(Dialog().startbut, Qt::LeftButton);
    ASSERT_FALSE(Dialog().isVisible());
    Chartform().Eintrag("Residuenzeigen1")->trigger();
    Chartform().resize(800, 600);
    QApplication::processEvents();
    (void)Chartform().Bild();
    const auto dekaden = [](QAbstractAxis* achse) {
        auto* log = qobject_cast<QLogValueAxis*>(achse);
        return log != nullptr && log->base() == 10.0 && log->minorTickCount() == 8;
    };
    EXPECT_TRUE(dekaden(Chartform().Sichtachse(Qt::Horizontal)));
    EXPECT_TRUE(dekaden(Chartform().Sichtachse(Qt::Vertical)));
    EXPECT_TRUE(dekaden(Chartform().Residuenplot()->AchseX()));
    // Zoomed in, still decades.
    Rad(Ort(0.5, 0.5), 240);
    EXPECT_TRUE(dekaden(Chartform().Sichtachse(Qt::Horizontal)));

    EXPECT_EQ(Chartform().Residuenplot()->AchseX()->titleText(), QStringLiteral("[cm]"));
    EXPECT_TRUE(Chartform().Residuenplot()->AchseX()->isTitleVisible());
}

} // namespace
} // namespace fitwerk
