#include "chart/Tchartform.h"

#include "base/Datei.h"
#include "chart/Farbwahl.h"
#include "chart/Grafikaufbau.h"
#include "chart/Grafiktest.h"
#include "data/IniBild.h"
#include "regression/Modustyp.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "settings/Einstellungsspeicher.h"
#include "support/Vergleich.h"

#include <QApplication>
#include <QCheckBox>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QValueAxis>

#include <cmath>

namespace fitwerk {
namespace {

using test::Grafiktest;

class Chartfenster : public Grafiktest {
protected:
    // Ten points of a straight line with noise, one of them excluded.
    void Gerade_Mit_Ausschluss()
    {
        Punkte_Setzen({{0, 1.1},
                       {1, 2.9},
                       {2, 5.2},
                       {3, 6.8},
                       {4, 9.1, true},
                       {5, 11.2},
                       {6, 12.8},
                       {7, 15.1},
                       {8, 17.2},
                       {9, 18.9}},
                      L_Regression);
    }

    QAction* Eintrag(const char* name) { return Chartform().Eintrag(name); }
    QStringList Sichtbar(QMenu* menue)
    {
        QStringList texte;
        for (QAction* a : menue->actions())
            if (a->isVisible() && !a->isSeparator())
                texte << a->text();
        return texte;
    }

    QTemporaryDir ablage;
};

TEST_F(Chartfenster, ZusammensetzungFuenfReihenInIhrerOrdnung)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    EXPECT_TRUE(Chartform().isVisible());
    EXPECT_EQ(Chartform().windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(Titel(), (QStringList{QStringLiteral("Meßwerte"), QStringLiteral("Ausgeschlossene Meßwerte"),
                                    QStringLiteral("Meßkurve"), QStringLiteral("Vertrauensband"), QString()}));
    const QList<QXYSeries*> r = Reihen();
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(Punkte_von(r[0]).size(), 9);
    EXPECT_EQ(Punkte_von(r[1]), (QList<QPointF>{QPointF(4, 9.1)}));
    for (int i = 2; i < 5; ++i) {
        ASSERT_EQ(r[i]->count(), 100);
        EXPECT_EQ(r[i]->at(0).x(), 0.0);
        EXPECT_NAHE(r[i]->at(99).x(), 9.0 - 0.09);
    }
    for (int k = 0; k < 100; ++k) {
        const double kurve = r[2]->at(k).y();
        EXPECT_NAHE_TOL(r[3]->at(k).y() - kurve, kurve - r[4]->at(k).y(), 1e-9, 1e-12);
        EXPECT_GT(r[3]->at(k).y(), kurve);
    }
    EXPECT_TRUE(Ist_Punktreihe(r[0]));
    EXPECT_TRUE(Ist_Punktreihe(r[1]));
    EXPECT_EQ(Form_von(r[0]), Punktform::Kreuz);
    EXPECT_EQ(Form_von(r[1]), Punktform::Kreis);
    EXPECT_EQ(Reihenfarbe(r[0]), QColor(0, 0, 128));
    EXPECT_EQ(Reihenfarbe(r[1]), QColor(255, 0, 0));
    EXPECT_EQ(Stiftbreite_von(r[0]), 2);
    EXPECT_EQ(Symbolgroesse_von(r[0]), 10);
    EXPECT_EQ(r[2]->pen().color(), QColor(11, 117, 11));
    EXPECT_EQ(r[2]->pen().width(), 3);
    EXPECT_EQ(r[3]->pen().color(), QColor(234, 21, 21));
    EXPECT_EQ(r[4]->pen().width(), 2);

    QChart* chart = Chartform().Chart();
    EXPECT_EQ(chart->title(), QStringLiteral("Messreihe"));
    EXPECT_FALSE(chart->legend()->isVisible());
    EXPECT_TRUE(chart->legend()->reverseMarkers());
    QValueAxis* x = Chartform().AchseX();
    QValueAxis* y = Chartform().AchseY();
    EXPECT_EQ(x->min(), 0.0);
    EXPECT_EQ(x->max(), 9.0);
    // The Y range takes in the curve at both ends of the data as well.
    EXPECT_EQ(y->min(), Dialog().Yu);
    EXPECT_EQ(y->max(), Dialog().Yo);
    EXPECT_LT(y->min(), 1.1);
    EXPECT_GT(y->max(), 18.9);
    EXPECT_EQ(x->titleText(), QStringLiteral("[cm]"));
    EXPECT_EQ(y->titleText(), QStringLiteral("[m/s]"));
    EXPECT_TRUE(x->isGridLineVisible());
    EXPECT_EQ(x->gridLinePen().width(), 3);
    EXPECT_EQ(chart->legend()->alignment(), Qt::AlignBottom);

    // The legend, once shown, lists every series but the lower band line.
    Eintrag("ShowLegend1")->trigger();
    QApplication::processEvents();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(chart->legend()->markers(r[i]).constFirst()->isVisible()) << i;
    EXPECT_FALSE(chart->legend()->markers(r[4]).constFirst()->isVisible());

    // "&Grafikfenster" shows the same chart again, without blocking.
    Chartform().close();
    EXPECT_FALSE(Chartform().isVisible());
    Chartform().Grafikfenster1Click();
    EXPECT_TRUE(Chartform().isVisible());
    EXPECT_EQ(Chartform().windowModality(), Qt::NonModal);
    EXPECT_EQ(Reihen(), r);
}

TEST_F(Chartfenster, VorDerErstenGrafikDasLeereDiagramm)
{
    Chartform().Grafikfenster1Click();
    EXPECT_TRUE(Chartform().isVisible());
    EXPECT_EQ(Chartform().windowTitle(), QStringLiteral("Skarvel Chart"));
    EXPECT_EQ(Chartform().Chart()->title(), QStringLiteral("TChart"));
    EXPECT_TRUE(Reihen().isEmpty());
    EXPECT_GT(Chartform().AchseX()->tickInterval(), 0.0);
    EXPECT_EQ(Chartform().Bild().size(), Chartform().Ansicht()->size());
}

TEST_F(Chartfenster, OhneBandOhneAusschlussAlleAusgeschlossen)
{
    fenster.Einstellungsdialog_Ausgabe()->band->setChecked(false);
    fenster.Einstellungsdialog_Ausgabe()->gitternetz->setChecked(false);
    Punkte_Setzen({{1, 2}, {2, 4.1}, {3, 5.9}}, L_Regression);
    Grafik_Erstellen();
    EXPECT_EQ(Titel(), (QStringList{QStringLiteral("Meßwerte"), QStringLiteral("Meßkurve")}));
    EXPECT_FALSE(Chartform().AchseX()->isGridLineVisible());
    EXPECT_FALSE(Chartform().AchseY()->isGridLineVisible());
    // The composition sets the grid without touching the check marks.
    EXPECT_TRUE(Eintrag("Grid1")->isChecked());

    Punkte_Setzen({{1, 2, true}, {2, 4.1, true}}, Keine);
    Grafik_Erstellen();
    ASSERT_EQ(Titel(), (QStringList{QStringLiteral("Meßwerte"), QStringLiteral("Ausgeschlossene Meßwerte"),
                                    QStringLiteral("Meßkurve")}));
    EXPECT_EQ(Punkte_von(Reihen()[0]).size(), 0);
    EXPECT_EQ(Punkte_von(Reihen()[1]).size(), 2);
    // In mode Keine the curve is the function of that mode: zero.
    EXPECT_EQ(Reihen()[2]->at(50).y(), 0.0);
}

// A spline has no band: with the band switched on the chart still draws none, while a
// transformed model draws its own edges, apart from the curve on both sides.
// A symbol drawn again on the same spot would darken its antialiased edges; repeated points
// are drawn once, so a thousand repetitions look like one, and points elsewhere still show.
TEST_F(Chartfenster, WiederholtePunkteSehenAusWieEiner)
{
    Punkte_Setzen({{1, 2}, {3, 4}, {5, 5}}, Keine);
    Grafik_Erstellen();
    const QImage einzeln = Chartform().Bild();
    TDaten daten = fenster.DatenObjekt();
    Wertefeld werte = daten.Feld();
    werte.insert(werte.end(), 1000, Werttyp{3, 4});
    daten.Werte_Uebernehmen(std::move(werte));
    fenster.Dok().Aendern(QStringLiteral("Test"), std::move(daten));
    Grafik_Erstellen();
    EXPECT_EQ(Punkte_von(Reihen()[0]).size(), 1003);
    EXPECT_EQ(Chartform().Bild(), einzeln);

    Punkte_Setzen({{1, 2}, {5, 5}}, Keine);
    Grafik_Erstellen();
    EXPECT_NE(Chartform().Bild(), einzeln);
}

TEST_F(Chartfenster, BandNurFuerModelleMitBand)
{
    Punkte_Setzen({{1, 2}, {2, 4.1}, {3, 5.9}, {4, 8.3}, {5, 9.8}}, Spline_Regression);
    Grafik_Erstellen();
    EXPECT_EQ(Titel(), (QStringList{QStringLiteral("Meßwerte"), QStringLiteral("Meßkurve")}));

    Punkte_Setzen({{1, 2}, {2, 5.5}, {3, 9}, {4, 17}, {5, 30}}, E_Regression);
    Grafik_Erstellen();
    ASSERT_EQ(Reihen().size(), 4);
    const QPointF kurve = Reihen()[1]->at(50), oben = Reihen()[2]->at(50), unten = Reihen()[3]->at(50);
    EXPECT_GT(oben.y(), kurve.y());
    EXPECT_LT(unten.y(), kurve.y());
    EXPECT_GT(oben.y() - kurve.y(), kurve.y() - unten.y());
}

TEST_F(Chartfenster, VorlagenAusDemDialogWirken)
{
    Punkte_Setzen({{1, 2}, {2, 4.1}, {3, 5.9}}, L_Regression);
    Chartform().Grafik1Click();
    Dialog().breite->setValue(3);
    Dialog().breitekurve->setValue(5);
    Dialog().breiteachse->setValue(4);
    Dialog().JvValidateEdit1->setValue(20);
    skript->Farben = {QColor(1, 2, 3), QColor(200, 100, 0)};
    Dialog().ColorKreuze->AndereFarben->trigger();
    Dialog().ColorAchse->AndereFarben->trigger();
    Dialog().ColorVertrauensband->KeineFarbe->trigger();
    Dialog().startbut->click();
    const QList<QXYSeries*> r = Reihen();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(Reihenfarbe(r[0]), QColor(1, 2, 3));
    EXPECT_EQ(Stiftbreite_von(r[0]), 3);
    EXPECT_EQ(Symbolgroesse_von(r[0]), 20);
    // The legend shows the symbol as an image, four times as large for sharp edges.
    EXPECT_TRUE(r[0]->lightMarker().isNull());
    Eintrag("ShowLegend1")->trigger();
    EXPECT_EQ(r[0]->lightMarker().size(), QSize(80, 80));
    EXPECT_EQ(r[0]->lightMarker().pixelColor(40, 40), QColor(1, 2, 3));
    EXPECT_EQ(r[0]->lightMarker().pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(r[1]->pen().width(), 5);
    EXPECT_EQ(r[2]->pen().color().alpha(), 0);
    EXPECT_EQ(Chartform().AchseX()->linePen().width(), 4);
    EXPECT_EQ(Chartform().AchseY()->linePen().color(), QColor(200, 100, 0));
}

TEST_F(Chartfenster, PopupZeigtNurVorhandeneReihen)
{
    Punkte_Setzen({{1, 2}, {2, 4.1}, {3, 5.9}}, L_Regression);
    fenster.Einstellungsdialog_Ausgabe()->band->setChecked(false);
    Grafik_Erstellen();
    Chartform().PopupMenu1Popup();
    const QStringList sichtbar = Sichtbar(Chartform().PopupMenu1);
    EXPECT_TRUE(sichtbar.contains(QStringLiteral("Color &2")));
    EXPECT_FALSE(sichtbar.contains(QStringLiteral("Color &3")));
    EXPECT_FALSE(sichtbar.contains(QStringLiteral("Show Series 3 Labels")));
    EXPECT_FALSE(sichtbar.contains(QStringLiteral("Color &4")));

    fenster.Einstellungsdialog_Ausgabe()->band->setChecked(true);
    Grafik_Erstellen();
    Chartform().PopupMenu1Popup();
    EXPECT_EQ(Sichtbar(Chartform().PopupMenu1),
              (QStringList{QStringLiteral("&Save"), QStringLiteral("&Print"), QStringLiteral("Color &1"),
                           QStringLiteral("Color &2"), QStringLiteral("Color &3"), QStringLiteral("Color &4"),
                           QStringLiteral("&Background color"), QStringLiteral("&3D Look"),
                           QStringLiteral("Show Series &1 Labels"), QStringLiteral("Show Series &2 Labels"),
                           QStringLiteral("Show Series 3 Labels"), QStringLiteral("Show Series 4 Labels"),
                           QStringLiteral("Common Font Size"), QStringLiteral("Labelsize"),
                           QStringLiteral("Left Axis Size"), QStringLiteral("Bottom Axis Size"),
                           QStringLiteral("Legend size"), QStringLiteral("Title size"), QStringLiteral("Show Legend"),
                           QStringLiteral("Legend position"), QStringLiteral("&Grid"), QStringLiteral("&Reset View")}));
    QStringList leiste;
    for (QAction* a : Chartform().MainMenu1->actions())
        leiste << a->text();
    EXPECT_EQ(leiste, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Farben"),
                                   QStringLiteral("&Labels"), QStringLiteral("&Beschriftung")}));
}

TEST_F(Chartfenster, FarbbefehleFuerReihenUndHintergrund)
{
    fenster.Einstellungsdialog_Ausgabe()->band->setChecked(false);
    Punkte_Setzen({{1, 2}, {2, 4.1}, {3, 5.9}}, L_Regression);
    Grafik_Erstellen();
    // Series 3 and 4 do not exist: no dialog, nothing changes.
    Eintrag("Datenreihe4")->trigger();
    Eintrag("Color3")->trigger();
    EXPECT_TRUE(skript->Texte(QStringLiteral("Farbe")).isEmpty());

    skript->Farben = {QColor(50, 60, 70), std::nullopt, QColor(240, 240, 200)};
    Eintrag("Color1")->trigger();
    EXPECT_EQ(Reihenfarbe(Reihen()[0]), QColor(50, 60, 70));
    Eintrag("Datenreihe2")->trigger();
    EXPECT_EQ(Reihen()[1]->pen().color(), QColor(11, 117, 11));
    EXPECT_EQ(skript->Texte(QStringLiteral("Farbe")),
              (QStringList{QColor(0, 0, 128).name(), QColor(11, 117, 11).name()}));
    Eintrag("Hintergrundfarbe1")->trigger();
    EXPECT_EQ(Chartform().Chart()->backgroundBrush().color(), QColor(240, 240, 200));

    // The band's two lines share their colour.
    fenster.Einstellungsdialog_Ausgabe()->band->setChecked(true);
    Grafik_Erstellen();
    skript->Farben = {QColor(0, 200, 0)};
    Eintrag("Color4")->trigger();
    EXPECT_EQ(Reihen()[3]->pen().color(), QColor(0, 200, 0));
    EXPECT_EQ(Reihen()[2]->pen().color(), QColor(0, 200, 0));
}

TEST_F(Chartfenster, LegendeGitterUndLabelsMitIhrenHaken)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    QLegend* legende = Chartform().Chart()->legend();
    Eintrag("ShowLegend1")->trigger();
    EXPECT_TRUE(legende->isVisible());
    EXPECT_TRUE(Eintrag("ShowLegend1")->isChecked());
    EXPECT_TRUE(Eintrag("Legendezeigen1")->isChecked());
    Eintrag("Legendezeigen1")->trigger();
    EXPECT_FALSE(legende->isVisible());
    EXPECT_FALSE(Eintrag("ShowLegend1")->isChecked());
    EXPECT_FALSE(Eintrag("Legendezeigen1")->isChecked());
    Eintrag("Right1")->trigger();
    EXPECT_EQ(legende->alignment(), Qt::AlignRight);
    Eintrag("Oben1")->trigger();
    EXPECT_EQ(legende->alignment(), Qt::AlignTop);

    Eintrag("Gitter1")->trigger();
    EXPECT_FALSE(Eintrag("Grid1")->isChecked());
    EXPECT_FALSE(Eintrag("Gitter1")->isChecked());
    for (QAbstractAxis* achse : Chartform().Chart()->axes())
        EXPECT_FALSE(achse->isGridLineVisible());
    Eintrag("Grid1")->trigger();
    EXPECT_TRUE(Eintrag("Gitter1")->isChecked());
    EXPECT_TRUE(Chartform().AchseX()->isGridLineVisible());

    // Labels: the pop-up and the menu bar entry of a series keep their own check marks.
    Eintrag("ShowSeries1Labels1")->trigger();
    EXPECT_TRUE(Eintrag("ShowSeries1Labels1")->isChecked());
    EXPECT_FALSE(Eintrag("ZeigeLabels1")->isChecked());
    EXPECT_TRUE(Reihen()[0]->pointLabelsVisible());
    Eintrag("ZeigeLabels3")->trigger();
    EXPECT_TRUE(Reihen()[2]->pointLabelsVisible());
    // A new composition builds series without labels; the check mark stays.
    Grafik_Erstellen();
    EXPECT_FALSE(Reihen()[0]->pointLabelsVisible());
    EXPECT_TRUE(Eintrag("ShowSeries1Labels1")->isChecked());
    // The legend starts hidden again.
    Eintrag("ShowLegend1")->trigger();
    Grafik_Erstellen();
    EXPECT_FALSE(legende->isVisible());
    EXPECT_FALSE(Eintrag("ShowLegend1")->isChecked());

    // A series position the chart does not hold: the check mark stays as it is.
    fenster.Einstellungsdialog_Ausgabe()->band->setChecked(false);
    Punkte_Setzen({{1, 2}, {2, 4.1}, {3, 5.9}}, L_Regression);
    Grafik_Erstellen();
    Eintrag("ShowSeries4Labels1")->trigger();
    EXPECT_FALSE(Eintrag("ShowSeries4Labels1")->isChecked());
}

TEST_F(Chartfenster, RaumansichtNachDemHaken)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    Eintrag("Show3D1")->trigger();
    EXPECT_TRUE(Chartform().View3D());
    EXPECT_TRUE(Eintrag("Show3D1")->isChecked());
    const QImage raum = Chartform().Bild();
    // A new composition is flat; the entry keeps its tick.
    Grafik_Erstellen();
    EXPECT_FALSE(Chartform().View3D());
    EXPECT_TRUE(Eintrag("Show3D1")->isChecked());
    const QImage flach = Chartform().Bild();
    EXPECT_NE(raum, flach);
    Eintrag("Show3D1")->trigger();
    EXPECT_FALSE(Chartform().View3D());
    EXPECT_FALSE(Eintrag("Show3D1")->isChecked());
    // The menu bar entry runs the same command and has no check mark of its own.
    Eintrag("N3DLook1")->trigger();
    EXPECT_TRUE(Chartform().View3D());
    EXPECT_TRUE(Eintrag("Show3D1")->isChecked());
    EXPECT_FALSE(Eintrag("N3DLook1")->isCheckable());
    EXPECT_EQ(Chartform().Bild(), raum);
}

TEST_F(Chartfenster, SchriftgroessenUndFenstergroesse)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    QFont schrift(QStringLiteral("Tahoma"));
    schrift.setPointSize(10);
    skript->Schriften = {schrift};
    Eintrag("CommonFontSize1")->trigger();
    QChart* chart = Chartform().Chart();
    EXPECT_EQ(chart->legend()->font().pointSize(), 10);
    EXPECT_EQ(chart->titleFont().pointSize(), 14);
    EXPECT_EQ(Chartform().AchseX()->labelsFont().pointSize(), 10);
    EXPECT_EQ(Chartform().AchseY()->labelsFont().pointSize(), 10);
    for (const QXYSeries* r : Reihen())
        EXPECT_EQ(r->pointLabelsFont().pointSize(), 8);

    skript->Eingaben = {QStringLiteral("17"), QStringLiteral("zwölf"), std::nullopt, QStringLiteral(" 9 ")};
    Eintrag("Titelgroesse1")->trigger();
    EXPECT_EQ(chart->titleFont().pointSize(), 17);
    Eintrag("Legendsize1")->trigger();
    Eintrag("Legendengroesse1")->trigger();
    EXPECT_EQ(chart->legend()->font().pointSize(), 10);
    Eintrag("UntereAchse1")->trigger();
    EXPECT_EQ(Chartform().AchseX()->labelsFont().pointSize(), 9);
    EXPECT_EQ(skript->Texte(QStringLiteral("Eingabe")),
              (QStringList{QStringLiteral("Titelgröße: Chart Title"), QStringLiteral("Legendengröße: Legende"),
                           QStringLiteral("Legendengröße: Legende"), QStringLiteral("Labelgröße: untere Achse")}));

    const QSize vorher = Chartform().size();
    skript->Eingaben = {QStringLiteral("abc"), std::nullopt, QStringLiteral("640"), QStringLiteral("480")};
    Eintrag("Breitesetzen1")->trigger();
    Eintrag("Breitesetzen1")->trigger();
    EXPECT_EQ(Chartform().size(), vorher);
    Eintrag("Breitesetzen1")->trigger();
    Eintrag("Hoehesetzen1")->trigger();
    EXPECT_EQ(Chartform().Ansicht()->width(), 640);
    EXPECT_EQ(Chartform().Ansicht()->height(), 480);
}

TEST_F(Chartfenster, SpeichernAlsPngSvgUndPdf)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    // A name without one of the three extensions gets the filter's; a typed one decides.
    skript->Dateien = {ablage.filePath(QStringLiteral("chart.jpg")), ablage.filePath(QStringLiteral("vektor")),
                       ablage.filePath(QStringLiteral("seite.pdf")), ablage.filePath(QStringLiteral("bild.svg")),
                       ablage.filePath(QStringLiteral("foto.png")), std::nullopt};
    skript->Filterwahl = {1, 2, 1, 1, 3};
    Eintrag("Save1")->trigger();
    EXPECT_EQ(skript->LetzteWahl.Titel, QStringLiteral("Save Chart as an PNG Image"));
    EXPECT_FALSE(QFile::exists(ablage.filePath(QStringLiteral("chart.jpg"))));
    const QImage bild(ablage.filePath(QStringLiteral("chart.png")), "PNG");
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), Chartform().Ansicht()->size());
    Eintrag("Speichern1")->trigger();
    QFile svg(ablage.filePath(QStringLiteral("vektor.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    Eintrag("Speichern1")->trigger();
    QFile pdf(ablage.filePath(QStringLiteral("seite.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    Eintrag("Save1")->trigger();
    QFile svg2(ablage.filePath(QStringLiteral("bild.svg")));
    ASSERT_TRUE(svg2.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg2.readAll().contains("<svg"));
    Eintrag("Save1")->trigger();
    EXPECT_FALSE(QImage(ablage.filePath(QStringLiteral("foto.png")), "PNG").isNull());
    Eintrag("Save1")->trigger();
    EXPECT_EQ(QDir(ablage.path()).entryList(QDir::Files).size(), 5);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());

    // A folder that cannot be written: the error box, the cursor back to normal.
    skript->Dateien = {QStringLiteral("/nicht/vorhanden/chart.png")};
    Eintrag("Save1")->trigger();
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Saved over an existing file: one question, about the file really written.
TEST_F(Chartfenster, ErsetzenFragtNachDerGeschriebenenDatei)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    const QString svg = ablage.filePath(QStringLiteral("alt.svg"));
    Datei_Schreiben(svg.toStdString(), "alt");
    skript->Dateien = {ablage.filePath(QStringLiteral("alt")), ablage.filePath(QStringLiteral("alt"))};
    skript->Filterwahl = {2, 2};
    skript->Antworten = {Rueckfragen::Antwort::Nein, Rueckfragen::Antwort::Ja};
    Eintrag("Save1")->trigger();
    EXPECT_EQ(Datei_Lesen(svg.toStdString()), "alt");
    Eintrag("Save1")->trigger();
    EXPECT_NE(Datei_Lesen(svg.toStdString()).find("<svg"), std::string::npos);
    ASSERT_EQ(skript->Texte(QStringLiteral("Frage")).size(), 2);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Frage")).front().contains(QStringLiteral("„alt.svg“")));
    EXPECT_TRUE(skript->LetzteWahl.Selbst_Ersetzen_Fragen);
}

// The modal chart is left with Schließen, Esc or Ctrl+W; its help can be read meanwhile.
TEST_F(Chartfenster, SchliessenUndHilfeUeberDemModalenFenster)
{
    Gerade_Mit_Ausschluss();
    const auto aktiv = [](QWidget* w) {
        w->activateWindow();
        return QTest::qWaitFor([w] { return w->isActiveWindow(); });
    };
    QAction* schliessen = Eintrag("Schliessen1");
    ASSERT_NE(schliessen, nullptr);
    EXPECT_EQ(schliessen->text(), QStringLiteral("Sch&ließen"));
    for (const QKeySequence& taste : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        Grafik_Erstellen();
        ASSERT_TRUE(Chartform().isVisible());
        ASSERT_TRUE(aktiv(&Chartform()));
        QTest::keySequence(&Chartform(), taste);
        EXPECT_FALSE(Chartform().isVisible()) << taste.toString().toStdString();
    }

    Grafik_Erstellen();
    ASSERT_EQ(QApplication::activeModalWidget(), &Chartform());
    ASSERT_TRUE(aktiv(&Chartform()));
    QTest::keyClick(&Chartform(), Qt::Key_F1);
    auto* text = fenster.findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
    ASSERT_NE(text, nullptr);
    QWidget* hilfe = text->window();
    ASSERT_TRUE(aktiv(hilfe));
    EXPECT_EQ(text->source().fileName(), QStringLiteral("diagramm.html"));
    // Owned by the modal chart, the help window is one the chart does not block.
    EXPECT_EQ(hilfe->parentWidget(), &Chartform());
    EXPECT_TRUE(hilfe->isVisible());
    // Scrollable by keys, and closed with Esc; the chart stays.
    hilfe->resize(300, 200);
    QApplication::processEvents();
    QTest::keyClick(text, Qt::Key_PageDown);
    EXPECT_GT(text->verticalScrollBar()->value(), 0);
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(hilfe->isVisible());
    EXPECT_TRUE(Chartform().isVisible());
    Chartform().close();
}

// Vector files and prints carry the title as the chart shows it, not its escaped form.
TEST_F(Chartfenster, TitelInDokumentinformationenImKlartext)
{
    Gerade_Mit_Ausschluss();
    TDaten daten = fenster.DatenObjekt();
    daten.Titel = "<i>Kraft</i> & Weg";
    fenster.Dok().Aendern(QStringLiteral("Titel"), std::move(daten));
    Grafik_Erstellen();
    skript->Dateien = {ablage.filePath(QStringLiteral("titel.pdf"))};
    Eintrag("Save1")->trigger();
    const std::string pdf = Datei_Lesen(ablage.filePath(QStringLiteral("titel.pdf")).toStdString());
    // The PDF holds its document information in UTF-16 with a byte order mark.
    const auto utf16 = [](const std::string& text) {
        std::string ergebnis;
        for (char c : text) {
            ergebnis += '\0';
            ergebnis += c;
        }
        return ergebnis;
    };
    EXPECT_EQ(pdf.find(utf16("&lt;")), std::string::npos);
    EXPECT_EQ(pdf.find(utf16("&amp;")), std::string::npos);
    EXPECT_NE(pdf.find("\xFE\xFF" + utf16("<i>Kraft</i> & Weg")), std::string::npos);
}

TEST_F(Chartfenster, DruckenInEinePdfDateiUndKopieren)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    const QString ziel = ablage.filePath(QStringLiteral("druck.pdf"));
    skript->Druckdateien = {std::nullopt, ziel};
    Eintrag("Print1")->trigger();
    EXPECT_FALSE(QFile::exists(ziel));
    Eintrag("Drucken1")->trigger();
    QFile pdf(ziel);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());

    Eintrag("Kopieren1")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), Chartform().Ansicht()->size());
}

TEST_F(Chartfenster, LageWirdGespeichert)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    Chartform().resize(700, 500);
    Chartform().close();
    const IniBild bild = IniBild::Laden(QFile::encodeName(Einstellungsspeicher::Inidatei()).toStdString());
    EXPECT_EQ(bild.Lesen_Ganzzahl("Chartform", "Width", 0), 700);
    EXPECT_EQ(bild.Lesen_Ganzzahl("Chartform", "Height", 0), 500);
    Tanwendungsfenster zweites;
    EXPECT_EQ(zweites.Chartform()->size(), QSize(700, 500));
}

TEST_F(Chartfenster, AchsenbeschriftungMitKommaUndRundenStrichen)
{
    Gerade_Mit_Ausschluss();
    Grafik_Erstellen();
    QValueAxis* y = Chartform().AchseY();
    EXPECT_EQ(y->tickType(), QValueAxis::TicksDynamic);
    const double schritt = y->tickInterval();
    const double mantisse = schritt / std::pow(10.0, std::floor(std::log10(schritt)));
    bool rund = false;
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        rund = rund || test::Nahe(mantisse, m, 1e-9, 1e-9);
    EXPECT_TRUE(rund) << schritt;
    EXPECT_TRUE(Chartform().Chart()->localizeNumbers());
    EXPECT_EQ(Chartform().Chart()->locale().decimalPoint(), QStringLiteral(","));
}

} // namespace
} // namespace fitwerk
