#include "chart/Achsen.h"
#include "chart/Grafikaufbau.h"
#include "chart/Grafiktest.h"
#include "chart/Restgrafik.h"
#include "regression/Gewichtung.h"
#include "regression/Modustyp.h"
#include "support/Vergleich.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QValueAxis>

#include <cmath>

namespace fitwerk {
namespace {

using test::Grafiktest;

class Fehlerbalkentest : public Grafiktest {
protected:
    // A noisy line; two points share a place, the first with a short bar, the second with
    // a long one; (3, 5.9) and (5, 10.1) have no uncertainty.
    void Mit_Unsicherheiten()
    {
        Punkte_Setzen({Werttyp{1, 2.1, false, 0.3}, Werttyp{2, 4, false, 0.05}, Werttyp{2, 4, false, 1.0},
                       Werttyp{3, 5.9}, Werttyp{4, 8, false, 0.4}, Werttyp{5, 10.1}},
                      L_Regression);
    }

    QAction* Eintrag(const char* name) { return Chartform().Eintrag(name); }

    // Whether the chart's image shows the measured points' colour (navy, perhaps lightened
    // by antialiasing) within a pixel of the place of (x, y).
    bool Balken_Bei(double x, double y)
    {
        const QImage bild = Chartform().Bild();
        const QPointF ort = Abbildung(Chartform().Chart())(x, y);
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = bild.pixelColor(int(std::lround(ort.x())) + dx, int(std::lround(ort.y())));
            if (c.blue() > c.red() + 40 && c.blue() > c.green() + 40)
                return true;
        }
        return false;
    }

    QTemporaryDir ablage;
};

TEST_F(Fehlerbalkentest, BalkenNachDemHakenUndNurMitU)
{
    Mit_Unsicherheiten();
    Grafik_Erstellen();
    QAction* fehlerbalken = Eintrag("Fehlerbalken1");
    ASSERT_NE(fehlerbalken, nullptr);
    EXPECT_EQ(fehlerbalken->text(), QStringLiteral("&Fehlerbalken"));
    EXPECT_TRUE(fehlerbalken->isEnabled());
    EXPECT_TRUE(fehlerbalken->isChecked());
    EXPECT_TRUE(Chartform().Fehlerbalken_Sichtbar());
    const QList<QLineF> balken = Fehlerbalken_von(Reihen()[0]);
    ASSERT_EQ(balken.size(), 4);
    EXPECT_EQ(balken[2], QLineF(2, 3, 2, 5));

    // The long bar of the point that shares its pixel with a short one is drawn; the point
    // without u has none.
    EXPECT_TRUE(Balken_Bei(2, 4.7));
    EXPECT_TRUE(Balken_Bei(4, 8.3));
    EXPECT_FALSE(Balken_Bei(3, 6.4));

    fehlerbalken->trigger();
    EXPECT_FALSE(fehlerbalken->isChecked());
    EXPECT_FALSE(Eintrag("ErrorBars1")->isChecked());
    EXPECT_FALSE(Balken_Bei(2, 4.7));
    // The choice outlives a new composition.
    Grafik_Erstellen();
    EXPECT_FALSE(Balken_Bei(2, 4.7));
    Eintrag("ErrorBars1")->trigger();
    EXPECT_TRUE(fehlerbalken->isChecked());
    EXPECT_TRUE(Balken_Bei(2, 4.7));

    // Data without u: both entries closed, the pop-up's hidden, no bars.
    Punkte_Setzen({{1, 2}, {2, 4}, {3, 6.1}}, L_Regression);
    Grafik_Erstellen();
    EXPECT_FALSE(fehlerbalken->isEnabled());
    EXPECT_FALSE(Chartform().Fehlerbalken_Sichtbar());
    Chartform().PopupMenu1Popup();
    EXPECT_FALSE(Eintrag("ErrorBars1")->isVisible());
}

// The open chart follows the document: u taken away by an edit take their bars and the
// entry with them, and undo brings both back, without composing the chart anew.
TEST_F(Fehlerbalkentest, BalkenFolgenDemDokument)
{
    Mit_Unsicherheiten();
    Grafik_Erstellen();
    ASSERT_TRUE(Chartform().isVisible());
    ASSERT_EQ(Fehlerbalken_von(Reihen()[0]).size(), 4);
    QAction* fehlerbalken = Eintrag("Fehlerbalken1");
    Wertefeld ohne_u = fenster.DatenObjekt().Feld();
    for (Werttyp& p : ohne_u)
        p.U = 0;
    fenster.Dok().Aendern(QStringLiteral("Test"), test::Datensatz(ohne_u));
    EXPECT_TRUE(Fehlerbalken_von(Reihen()[0]).isEmpty());
    EXPECT_FALSE(Balken_Bei(2, 4.7));
    EXPECT_FALSE(fehlerbalken->isEnabled());
    fenster.Aktion("Rueckgaengig1")->trigger();
    EXPECT_EQ(Fehlerbalken_von(Reihen()[0]).size(), 4);
    EXPECT_TRUE(Balken_Bei(2, 4.7));
    EXPECT_TRUE(fehlerbalken->isEnabled());
}

// On a logarithmic Y axis a bar whose lower end falls to zero or below runs from the
// bottom edge.
TEST_F(Fehlerbalkentest, LogarithmischeAchseSchneidetAmRand)
{
    Punkte_Setzen({Werttyp{1, 1, false, 2}, Werttyp{2, 10, false, 1}, Werttyp{3, 100, false, 10}}, E_Regression);
    Chartform().Grafik1Click();
    // The proposed range reaches down to the bar's end at -1: the logarithmic axis starts at
    // the power of ten below the smallest Y instead.
    Dialog().LogY->click();
    Dialog().startbut->click();
    ASSERT_TRUE(Chartform().isVisible());
    EXPECT_EQ(Chartform().Sichtausschnitt().Ymin, 1.0);
    const Abbildung abb(Chartform().Chart());
    ASSERT_TRUE(abb.Gueltig);
    EXPECT_TRUE(Balken_Bei(2, 10.8));
    // (1, 1 ± 2) lies on the bottom edge; its bar reaches up to 3.
    EXPECT_TRUE(Balken_Bei(1, 2.5));
}

TEST_F(Fehlerbalkentest, ExportMitBalken)
{
    Mit_Unsicherheiten();
    Grafik_Erstellen();
    const auto speichern = [this](const QString& name) {
        skript->Dateien = {ablage.filePath(name)};
        skript->Filterwahl = {1};
        Eintrag("Speichern1")->trigger();
        QFile datei(ablage.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
        return datei.readAll();
    };
    const QByteArray svg_mit = speichern(QStringLiteral("mit.svg"));
    const QByteArray pdf_mit = speichern(QStringLiteral("mit.pdf"));
    Eintrag("Fehlerbalken1")->trigger();
    const QByteArray svg_ohne = speichern(QStringLiteral("ohne.svg"));
    const QByteArray pdf_ohne = speichern(QStringLiteral("ohne.pdf"));
    EXPECT_TRUE(svg_mit.contains("<svg"));
    EXPECT_TRUE(pdf_mit.startsWith("%PDF-"));
    // Four bars: a stem and two caps each, more drawing in both vector files.
    EXPECT_GT(svg_mit.size(), svg_ohne.size());
    EXPECT_GT(pdf_mit.size(), pdf_ohne.size());
}

TEST_F(Fehlerbalkentest, GewichteteResiduenNurMitGewichtung)
{
    Punkte_Setzen({Werttyp{1, 2.1, false, 0.3}, Werttyp{2, 3.8, false, 0.1}, Werttyp{3, 6.3, false, 0.5},
                   Werttyp{4, 8, false, 0.4}},
                  L_Regression);
    Grafik_Erstellen();
    Eintrag("Residuenzeigen1")->trigger();
    QAction* gewichtet = Eintrag("GewichteteResiduen1");
    ASSERT_NE(gewichtet, nullptr);
    EXPECT_EQ(gewichtet->text(), QStringLiteral("&Gewichtete Residuen"));
    EXPECT_FALSE(gewichtet->isEnabled());

    // A weighting set through the document: the shown chart follows and opens the entry.
    Modellvorgaben vorgaben = fenster.RegressionObjekt().Vorgaben();
    vorgaben.Gewichte = Gewichtung::U2;
    fenster.Dok().Modus_Setzen(L_Regression, vorgaben);
    QApplication::processEvents();
    EXPECT_TRUE(gewichtet->isEnabled());
    Restgrafik& rest = *Chartform().Residuenplot();
    EXPECT_EQ(rest.AchseY()->titleText(), QStringLiteral("Y − F(X)"));
    gewichtet->trigger();
    EXPECT_TRUE(gewichtet->isChecked());
    EXPECT_EQ(rest.AchseY()->titleText(), QStringLiteral("(Y − F(X))·√w"));
    QList<QPointF> punkte;
    for (QAbstractSeries* r : rest.Chart()->series())
        if (r->name() == Restgrafik::Titel_Residuen())
            punkte = Punkte_von(qobject_cast<QXYSeries*>(r));
    ASSERT_EQ(punkte.size(), 4);
    const TRegression& regression = fenster.RegressionObjekt();
    const Wertefeld& feld = fenster.DatenObjekt().Feld();
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const Werttyp& p = feld[static_cast<std::size_t>(i)];
        EXPECT_NAHE_TOL(punkte[i].y(), (p.Y - regression.Funktion(p.X)) / p.U, 1e-14, 1e-14);
    }
    // Without weighting the entry closes and the plot shows the plain residuals again.
    vorgaben.Gewichte = Gewichtung::Keine;
    fenster.Dok().Modus_Setzen(L_Regression, vorgaben);
    QApplication::processEvents();
    EXPECT_FALSE(gewichtet->isEnabled());
    EXPECT_EQ(rest.AchseY()->titleText(), QStringLiteral("Y − F(X)"));
}

} // namespace
} // namespace fitwerk
