#include "calibration/Kalibrierintervalle.h"
#include "calibration/Kalibriertabelle.h"
#include "calibration/TKalibrierformular.h"
#include "chart/Grafiktest.h"
#include "report/Schaetzwertmodell.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "report/Tschaetzwerteingabe.h"
#include "report/Zahlenstil.h"

#include "data/IniBild.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

namespace fitwerk {
namespace {

// The fluorescence calibration of the core tests (with the default α = 0,01 there:
// x_NG = 0,913033, x_BG = 2,999901; a signal of 13,5 gives 6,207216 ± 0,966723).
class Kalibrierfenster : public test::Grafiktest {
protected:
    Kalibrierfenster()
    {
        Kalibriervorgaben() = {};
        Punkte_Setzen({{0, 2.1, false}, {2, 5.0, false}, {4, 9.0, false}, {6, 12.6, false}, {8, 17.3, false},
                       {10, 21.0, false}, {12, 24.7, false}},
                      L_Regression);
    }
    ~Kalibrierfenster() override { Kalibriervorgaben() = {}; }

    TKalibrierformular& Formular() { return *fenster.Kalibrierformular(); }
    QString Wert(const char* name) { return Formular().findChild<QLabel*>(QLatin1String(name))->text(); }
    QAction* Eintrag()
    {
        // The menu decides whether the entry is available as it opens.
        emit fenster.findChild<QMenu*>(QStringLiteral("Ausgabe1"))->aboutToShow();
        return fenster.Aktion("Kalibrierung1");
    }
};

TEST_F(Kalibrierfenster, ZeigtGrenzenUndTestsUndFolgtDenEinstellungen)
{
    ASSERT_TRUE(Eintrag()->isEnabled());
    Eintrag()->trigger();
    ASSERT_TRUE(Formular().isVisible());
    EXPECT_EQ(Formular().windowTitle(), QStringLiteral("Kalibrierung (DIN 32645)"));
    EXPECT_EQ(Wert("n"), QStringLiteral("7"));
    EXPECT_EQ(Wert("b"), QStringLiteral("1,930357"));
    EXPECT_EQ(Wert("sx0"), QStringLiteral("0,224232"));
    EXPECT_EQ(Wert("xNG"), QStringLiteral("0,913033"));
    EXPECT_EQ(Wert("xEG"), QStringLiteral("1,826066"));
    EXPECT_EQ(Wert("xBG"), QStringLiteral("2,999901"));
    EXPECT_EQ(Wert("Arbeitsbereich"), QStringLiteral("0,000 … 12,000"));
    EXPECT_EQ(Wert("Bereich"), QStringLiteral("Die Bestimmungsgrenze liegt im Arbeitsbereich."));
    EXPECT_EQ(Wert("Mandel_PW"), QStringLiteral("1,561131"));
    EXPECT_EQ(Wert("Mandel_F"), QStringLiteral("21,197690"));
    EXPECT_EQ(Wert("Mandel_Urteil"), QStringLiteral("Die Kalibrierfunktion ist linear."));
    EXPECT_TRUE(Wert("Varianz_Urteil").startsWith(QStringLiteral("Varianzhomogenität nicht prüfbar")));
    EXPECT_TRUE(Formular().findChild<QLabel*>(QStringLiteral("Meldung"))->isHidden());

    // α from the list by keyboard, k and m typed: each change recomputes at once and
    // becomes the setting of the whole program.
    QTest::keyClick(Formular().alpha, Qt::Key_Up);
    EXPECT_EQ(Formular().alpha->currentText(), QStringLiteral("0,05"));
    EXPECT_EQ(Wert("xNG"), QStringLiteral("0,546759"));
    EXPECT_EQ(Wert("xBG"), QStringLiteral("1,962786"));
    Formular().m->selectAll();
    QTest::keyClicks(Formular().m, QStringLiteral("4"));
    EXPECT_EQ(Wert("xNG"), QStringLiteral("0,381873"));
    EXPECT_EQ(Wert("xBG"), QStringLiteral("1,325897"));
    Formular().k->selectAll();
    QTest::keyClicks(Formular().k, QStringLiteral("2"));
    EXPECT_EQ(Kalibriervorgaben().Alpha, 0.05);
    EXPECT_EQ(Kalibriervorgaben().K, 2.0);
    EXPECT_EQ(Kalibriervorgaben().M, 4);

    // The settings come back with the next start.
    QTest::mouseClick(Formular().findChild<QPushButton*>(QStringLiteral("Schliessen")), Qt::LeftButton);
    EXPECT_FALSE(Formular().isVisible());
    Kalibriervorgaben() = {};
    TKalibrierformular wieder(nullptr, fenster.RegressionObjekt());
    EXPECT_EQ(wieder.alpha->currentIndex(), 0);
    EXPECT_EQ(Kalibriervorgaben().K, 2.0);
    EXPECT_EQ(Kalibriervorgaben().M, 4);
}

TEST_F(Kalibrierfenster, NurFuerDieGeradeUndMitGrund)
{
    Punkte_Setzen({{0, 2.1, false}, {2, 5.0, false}, {4, 9.0, false}, {6, 12.6, false}}, Q_Regression);
    QAction* eintrag = Eintrag();
    EXPECT_FALSE(eintrag->isEnabled());
    // The shortcut path past a closed menu still refuses.
    eintrag->setEnabled(true);
    eintrag->trigger();
    EXPECT_FALSE(Formular().isVisible());
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")),
              QStringList{QStringLiteral("Die Kalibrierung nach DIN 32645 setzt die lineare Regression voraus.")});

    // A calibration the data cannot carry shows its reason and no figures.
    Punkte_Setzen({{1, 2, false}, {2, 4, false}, {3, 6, false}}, L_Regression);
    Eintrag()->trigger();
    ASSERT_TRUE(Formular().isVisible());
    EXPECT_EQ(Wert("Meldung"),
              QStringLiteral("Alle Messwerte liegen genau auf der Geraden: ohne Reststreuung lassen sich keine Grenzen "
                             "angeben."));
    EXPECT_FALSE(Formular().findChild<QLabel*>(QStringLiteral("Meldung"))->isHidden());
    EXPECT_EQ(Wert("xNG"), QString());
    EXPECT_EQ(Wert("Mandel_Urteil"), QString());

    // A model changed while the window is open: it says so when it comes to the front.
    Punkte_Setzen({{0, 2.1, false}, {2, 5.0, false}, {4, 9.0, false}, {6, 12.6, false}}, Q_Regression);
    Formular().Aktualisieren();
    EXPECT_EQ(Wert("Meldung"), QStringLiteral("Die Kalibrierung nach DIN 32645 setzt die lineare Regression voraus."));
    EXPECT_EQ(Wert("n"), QStringLiteral("0"));
}

// The regression's weighting carries over: the window names it and shows the weighted
// limits (the figures of the core's weighted calibration).
TEST_F(Kalibrierfenster, FolgtDerGewichtungDerRegression)
{
    Eintrag()->trigger();
    ASSERT_TRUE(Formular().isVisible());
    EXPECT_EQ(Wert("Gewichtung"), QStringLiteral("keine"));
    const QString ungewichtet = Wert("xBG");
    fenster.Aktion("Gewichtung_1/y")->trigger();
    ASSERT_EQ(fenster.RegressionObjekt().Vorgaben().Gewichte, Gewichtung::Y);
    Formular().Aktualisieren();
    EXPECT_EQ(Wert("Gewichtung"), QStringLiteral("1/y"));
    const Kalibrierung k = Kalibrieren(fenster.RegressionObjekt());
    ASSERT_TRUE(k.Ok) << k.Meldung;
    const Ausgabeformate& f = Zahlformate();
    EXPECT_EQ(Wert("xBG"), QString::fromStdString(Zahl2Text(k.X_BG, f.FormatStat, f.DigitsStat)));
    EXPECT_NE(Wert("xBG"), ungewichtet);
}

// The open window follows a weighting chosen, taken back and brought in by another file,
// without being asked to: what it shows is always the document's calibration.
TEST_F(Kalibrierfenster, FolgtGewichtungRueckgaengigUndNeuerDatei)
{
    Eintrag()->trigger();
    ASSERT_TRUE(Formular().isVisible());
    const QString ungewichtet = Wert("xBG");
    const auto zeigt_kalibrierung = [&](const char* gewichtung) {
        EXPECT_EQ(Wert("Gewichtung"), QString::fromUtf8(gewichtung));
        const Kalibrierung k = Kalibrieren(fenster.RegressionObjekt());
        ASSERT_TRUE(k.Ok) << k.Meldung;
        const Ausgabeformate& f = Zahlformate();
        EXPECT_EQ(Wert("xBG"), QString::fromStdString(Zahl2Text(k.X_BG, f.FormatStat, f.DigitsStat)));
    };
    fenster.Aktion("Gewichtung_1/y")->trigger();
    ASSERT_EQ(fenster.RegressionObjekt().Vorgaben().Gewichte, Gewichtung::Y);
    zeigt_kalibrierung("1/y");
    EXPECT_NE(Wert("xBG"), ungewichtet);

    fenster.Aktion("Rueckgaengig1")->trigger();
    ASSERT_EQ(fenster.RegressionObjekt().Vorgaben().Gewichte, Gewichtung::Keine);
    zeigt_kalibrierung("keine");
    EXPECT_EQ(Wert("xBG"), ungewichtet);

    // A file of the same points with u, weighted 1/u² by its own key.
    TDaten daten = test::Datensatz(fenster.DatenObjekt().Feld());
    Wertefeld feld = daten.Feld();
    for (std::size_t i = 0; i < feld.size(); ++i) {
        feld[i].U = 0.1 + 0.05 * static_cast<double>(i);
        daten.SetPunkt(static_cast<int>(i), feld[i]);
    }
    const QString pfad = QDir(ordner.Pfad()).filePath(QStringLiteral("u.tab"));
    test::Messdatei_Schreiben(pfad.toStdString(), daten, L_Regression);
    IniBild bild = IniBild::Laden(pfad.toStdString());
    bild.Schreiben("Regression", "Gewichtung", "1/u2");
    bild.Speichern(pfad.toStdString());
    fenster.Datei_Oeffnen(pfad);
    ASSERT_EQ(fenster.RegressionObjekt().Vorgaben().Gewichte, Gewichtung::U2);
    zeigt_kalibrierung("1/u²");
}

TEST_F(Kalibrierfenster, VertrauensbereichImSchaetzwertfenster)
{
    Tschaetzwerteingabe& schaetzen = *fenster.SchaetzwertEingabe();
    Kalibrierintervalle& intervalle = *schaetzen.Intervallanzeige();
    fenster.Aktion("Schaetzwerte_Y")->trigger();
    ASSERT_TRUE(intervalle.isVisible());

    QTableView* gitter = schaetzen.Gitter();
    gitter->setCurrentIndex(schaetzen.Modell()->index(0, 0));
    // The first key opens the cell's editor, the rest is typed into it.
    QTest::keyClick(gitter, Qt::Key_1);
    auto* editor = gitter->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("3,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the view commits the editor's text from its event loop
    ASSERT_EQ(schaetzen.Modell()->Zelle(1, 1), QStringLiteral("13,5"));
    ASSERT_EQ(schaetzen.Modell()->Zelle(2, 1), QStringLiteral("6.207215541165588").replace('.', ','));
    QTableWidget* tabelle = intervalle.Tabelle();
    ASSERT_EQ(tabelle->rowCount(), 1);
    QStringList zeile;
    for (int spalte = 0; spalte < 5; ++spalte)
        zeile << tabelle->item(0, spalte)->text();
    EXPECT_EQ(zeile, (QStringList{QStringLiteral("13,500000"), QStringLiteral("6,207216"), QStringLiteral("0,966723"),
                                  QStringLiteral("5,240492"), QStringLiteral("7,173939")}));
    EXPECT_EQ(intervalle.Titel()->text(), QStringLiteral("Vertrauensbereiche nach DIN 32645 (α = 0,01, m = 1):"));

    // Known X, or another model: no intervals.
    fenster.Aktion("Schaetzwerte_X")->trigger();
    EXPECT_FALSE(intervalle.isVisible());
    fenster.Aktion("Schaetzwerte_Y")->trigger();
    EXPECT_TRUE(intervalle.isVisible());
    Punkte_Setzen({{0, 2.1, false}, {2, 5.0, false}, {4, 9.0, false}, {6, 12.6, false}}, Q_Regression);
    schaetzen.Form2Daten();
    EXPECT_FALSE(intervalle.isVisible());
}

TEST_F(Kalibrierfenster, GrenzlinienInDerGrafik)
{
    Grafik_Erstellen();
    EXPECT_FALSE(Titel().contains(QStringLiteral("Nachweisgrenze")));
    QAction* linien = Chartform().Eintrag("Kalibriergrenzen1");
    ASSERT_NE(linien, nullptr);
    EXPECT_FALSE(linien->isChecked());
    linien->trigger();
    EXPECT_TRUE(linien->isChecked());
    const auto stelle = [&](const QString& titel) {
        for (const QXYSeries* r : Reihen())
            if (r->name() == titel)
                return r->points();
        return QList<QPointF>();
    };
    const QList<QPointF> ng = stelle(QStringLiteral("Nachweisgrenze"));
    ASSERT_EQ(ng.size(), 2);
    EXPECT_NEAR(ng[0].x(), 0.9130328581415995, 1e-12);
    EXPECT_EQ(ng[1].x(), ng[0].x());
    EXPECT_EQ(ng[0].y(), Chartform().AchseY()->min());
    EXPECT_EQ(ng[1].y(), Chartform().AchseY()->max());
    EXPECT_NEAR(stelle(QStringLiteral("Bestimmungsgrenze"))[0].x(), 2.999900548989056, 1e-12);
    // A new composition keeps them while the entry is checked; unchecking takes them away.
    Grafik_Erstellen();
    EXPECT_TRUE(Titel().contains(QStringLiteral("Bestimmungsgrenze")));
    linien->trigger();
    EXPECT_FALSE(Titel().contains(QStringLiteral("Nachweisgrenze")));
    EXPECT_FALSE(Titel().contains(QStringLiteral("Bestimmungsgrenze")));
}

TEST_F(Kalibrierfenster, BerichtsabschnittInDenAusgabeeinstellungen)
{
    Teinstellungsdialog_Ausgabe& dialog = *fenster.Einstellungsdialog_Ausgabe();
    EXPECT_FALSE(dialog.kalibrierung->isChecked());
    EXPECT_FALSE(Zahlformate().Kalibrierung);
    fenster.Einstellungen_Zeigen(&dialog);
    QTest::mouseClick(dialog.kalibrierung, Qt::LeftButton, {}, QPoint(8, dialog.kalibrierung->height() / 2));
    EXPECT_TRUE(dialog.kalibrierung->isChecked());
    EXPECT_FALSE(Zahlformate().Kalibrierung); // only OK takes it over
    dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_TRUE(Zahlformate().Kalibrierung);
    dialog.kalibrierung->setChecked(false);
    dialog.Bitbtn1Click();
    EXPECT_FALSE(Zahlformate().Kalibrierung);
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

// Narrowed, the window scrolls its figures instead of laying them over each other; Esc
// closes it.
TEST_F(Kalibrierfenster, SchmalRollenUndEscSchliesst)
{
    Eintrag()->trigger();
    ASSERT_TRUE(Formular().isVisible());
    auto* rollen = Formular().findChild<QScrollArea*>(QStringLiteral("Rollbereich"));
    ASSERT_NE(rollen, nullptr);
    Formular().resize(260, 200);
    QApplication::processEvents();
    QWidget* inhalt = rollen->widget();
    // Every figure keeps the room it needs: nothing overlaps, the area scrolls.
    EXPECT_GE(inhalt->height(), inhalt->minimumSizeHint().height());
    EXPECT_GE(inhalt->height(), inhalt->heightForWidth(inhalt->width()));
    EXPECT_TRUE(rollen->verticalScrollBar()->maximum() > 0);
    const QList<QLabel*> texte = inhalt->findChildren<QLabel*>();
    for (QLabel* a : texte) {
        for (QLabel* b : texte) {
            if (a == b || !a->isVisible() || !b->isVisible() || a->text().isEmpty() || b->text().isEmpty())
                continue;
            EXPECT_FALSE(QRect(a->mapTo(inhalt, QPoint()), a->size())
                             .intersects(QRect(b->mapTo(inhalt, QPoint()), b->size())))
                << a->text().toStdString() << " / " << b->text().toStdString();
        }
    }

    Formular().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Formular().isActiveWindow(); }));
    QTest::keyClick(&Formular(), Qt::Key_Escape);
    EXPECT_FALSE(Formular().isVisible());
}

} // namespace
} // namespace fitwerk
