#include "app/Teingabeformular.h"

#include "app/Gittermodell.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "base/Gebietsschema.h"
#include "base/Gleitkomma.h"
#include "report/Zahlenstil.h"
#include "support/Datensatz.h"
#include "support/SkriptRueckfragen.h"
#include "support/Vergleich.h"
#include "uikit/Klartext.h"
#include "uikit/Zellen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace fitwerk {
namespace {

using G = Gittermodell;

class GitterTest : public ::testing::Test {
protected:
    GitterTest()
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        Zahlformate() = Ausgabeformate::Startwerte();
        Zahlformate().FormatY = Festkomma;
        Zahlformate().DigitsY = 3;
    }
    ~GitterTest() override { Zahlformate() = Ausgabeformate::Startwerte(); }

    Teingabeformular& Formular() { return *Fenster.Eingabeformular(); }
    G& Modell() { return *Formular().Modell(); }
    QTableView& Gitter() { return *Formular().Gitter(); }
    const TDaten& Daten() { return Fenster.DatenObjekt(); }

    QString Text(int zeile, int spalte) { return Modell().Text(zeile, spalte); }
    // Types rows {X, Y[, mark]} from row 0 on, the way the in-place editor hands them to
    // the model.
    void Tippen(std::initializer_list<QStringList> zeilen)
    {
        int zeile = 0;
        for (const QStringList& texte : zeilen) {
            if (Modell().Zeilenzahl() <= zeile)
                Modell().Zeilenzahl_Setzen(zeile + 1);
            for (int s = 0; s < texte.size(); ++s)
                Modell().setData(Modell().index(zeile, s == 2 ? G::SpalteAusschluss : s), texte[s]);
            ++zeile;
        }
    }
    // Moves the current cell as the user's click or arrow key does.
    void Waehlen(int zeile, int spalte) { Gitter().setCurrentIndex(Modell().index(zeile, spalte)); }

    // The points in this order, as an unchanged document; the grid refills itself.
    void Punkte_Setzen(const Wertefeld& punkte, const std::string& dimension_x = "[cm]")
    {
        TDaten daten = test::Datensatz(punkte);
        daten.DimensionX = dimension_x;
        daten.Titel = "Messreihe";
        Fenster.Dok().Aendern(QStringLiteral("Test"), std::move(daten));
        Fenster.Dok().Verlauf().setClean();
    }
    void Modus(int art) { Fenster.Dok().Modus_Setzen(art, 0); }
    // A straight line as the mode, and an empty grid to type into.
    void Linear_Leer()
    {
        Punkte_Setzen({{0, 0}, {1, 1}});
        Modus(L_Regression);
        Formular().Cleardata();
    }

    test::Skript Skript;
    Tanwendungsfenster Fenster;
};

TEST_F(GitterTest, Startzustand)
{
    // A fresh grid, before anything fills it.
    Teingabeformular neu(Fenster.Dok(), Fenster);
    EXPECT_EQ(neu.windowTitle(), QStringLiteral("Eingabeformular"));
    EXPECT_EQ(neu.Modell()->Zeilenzahl(), 2);
    const QStringList koepfe{"X:", "Y:", "Messunsicherheit u(Y)", "F(x)", "Abweichung", "Ausgeschlossen", "Unsicherheit"};
    for (int s = 0; s < G::Spaltenzahl; ++s)
        EXPECT_EQ(neu.Modell()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString(), koepfe[s]);
    EXPECT_EQ(neu.Modell()->headerData(0, Qt::Vertical, Qt::DisplayRole).toInt(), 1);
    EXPECT_EQ(neu.Gitter()->verticalHeader()->defaultSectionSize(), Teingabeformular::Zeilenhoehe);
    EXPECT_EQ(neu.Gitter()->columnWidth(G::SpalteF), 100);
    EXPECT_EQ(neu.Index(), 0);
}

TEST_F(GitterTest, Daten2FormFuelltSortiertMitZweiLeerenZeilen)
{
    Punkte_Setzen({{0.5, 10, false}, {1.25, 20.5, true}, {3, -4e-5, false}}, "[s]");
    Modus(L_Regression);
    Formular().Daten2Form();

    ASSERT_EQ(Modell().Zeilenzahl(), 5);
    EXPECT_EQ(Text(0, G::SpalteX), "0,5");
    EXPECT_EQ(Text(1, G::SpalteX), "1,25");
    EXPECT_EQ(Text(1, G::SpalteY), "20,5");
    EXPECT_EQ(Text(2, G::SpalteY), "-4E-5");
    EXPECT_EQ(Text(1, G::SpalteAusschluss), "x");
    EXPECT_EQ(Modell().data(Modell().index(1, G::SpalteAusschluss), Qt::BackgroundRole).value<QColor>(),
              QColor(238, 238, 128));
    EXPECT_FALSE(Modell().data(Modell().index(0, G::SpalteAusschluss), Qt::BackgroundRole).isValid());
    for (int r = 3; r < 5; ++r)
        for (int s = 0; s < G::Spaltenzahl; ++s)
            EXPECT_TRUE(Text(r, s).isEmpty()) << r << "/" << s;
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Modell().headerData(r, Qt::Vertical, Qt::DisplayRole).toInt(), r + 1);

    // Update: headers, caption and the status line.
    EXPECT_EQ(Modell().headerData(G::SpalteX, Qt::Horizontal, Qt::DisplayRole).toString(), "[s]");
    EXPECT_EQ(Modell().headerData(G::SpalteF, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromStdString(Fenster.RegressionObjekt().Funcstr()));
    EXPECT_EQ(Formular().windowTitle(), "Messreihe");
    // Two included points: a line, but no degree of freedom and so no band.
    EXPECT_TRUE(Fenster.Statuszeile().endsWith(" (R=-1,0000) – kein Vertrauensband: kein Freiheitsgrad"))
        << Fenster.Statuszeile().toStdString();
    // The excluded point gets no computed columns, the others do; the band's stays empty.
    EXPECT_TRUE(Text(1, G::SpalteF).isEmpty());
    EXPECT_FALSE(Text(0, G::SpalteF).isEmpty());
    EXPECT_TRUE(Text(0, G::SpalteObereBandgrenze).isEmpty());
}

TEST_F(GitterTest, EingabeUndZellwechselPassenNeuAn)
{
    // The straight line through these points is F = 1,5 everywhere.
    Linear_Leer();
    Tippen({{"2", "1,5"}, {" 0 ", "2"}, {"0", "1"}, {"7", "0", "ja"}});
    Waehlen(0, G::SpalteY);

    ASSERT_EQ(Daten().Anzahl(), 4);
    EXPECT_NAHE(Daten().GetX(0), 0.0);
    EXPECT_NAHE(Daten().GetX(3), 7.0);
    EXPECT_TRUE(Daten().GetAusschluss(3));
    EXPECT_NAHE(Fenster.RegressionObjekt().A(), 1.5);
    EXPECT_EQ(Text(1, G::SpalteX), "0") << "the write-back trims the cell";
    // The grid keeps its own order of rows.
    EXPECT_EQ(Text(0, G::SpalteF), "1,500");
    EXPECT_EQ(Text(0, G::SpalteAbweichung), "0,0%");
    EXPECT_EQ(Text(1, G::SpalteAbweichung), "25,0%");
    EXPECT_EQ(Text(2, G::SpalteAbweichung), "-50,0%");
    EXPECT_FALSE(Text(2, G::SpalteObereBandgrenze).isEmpty());
    EXPECT_EQ(Text(3, G::SpalteAusschluss), "x");
    EXPECT_TRUE(Text(3, G::SpalteF).isEmpty()) << "excluded rows get no computed columns";
    EXPECT_EQ(Formular().Index(), 1);

    // Text typed into column 6 is replaced at the next computation; Y = 0 has no deviation.
    Modell().setData(Modell().index(0, G::SpalteObereBandgrenze), "egal");
    Modell().setData(Modell().index(3, G::SpalteAusschluss), "");
    Waehlen(1, G::SpalteX);
    EXPECT_NE(Text(0, G::SpalteObereBandgrenze), "egal");
    EXPECT_FALSE(Text(3, G::SpalteF).isEmpty());
    EXPECT_TRUE(Text(3, G::SpalteAbweichung).isEmpty());
}

// The band column shows the current model's band; a spline has none and leaves it empty,
// also where an earlier model had filled it.
TEST_F(GitterTest, BandspalteNurBeiModellMitBand)
{
    Linear_Leer();
    Tippen({{"1", "2"}, {"2", "4,1"}, {"3", "5,9"}, {"4", "8,3"}, {"5", "9,8"}});
    Waehlen(0, G::SpalteX);
    EXPECT_FALSE(Text(2, G::SpalteObereBandgrenze).isEmpty());
    Modus(Spline_Regression);
    Waehlen(1, G::SpalteX);
    for (int r = 0; r < 5; ++r) {
        EXPECT_FALSE(Text(r, G::SpalteF).isEmpty()) << r;
        EXPECT_TRUE(Text(r, G::SpalteObereBandgrenze).isEmpty()) << r;
    }
}

TEST_F(GitterTest, ZeilenOhneZahlOderUnvollstaendig)
{
    Linear_Leer();
    Tippen({{"1", "1"}, {"abc", "2"}, {"1,5", ""}, {"3", "3"}, {"4.5", "4"}});
    Waehlen(0, G::SpalteX);

    // "abc" is a point at NaN, "4.5" reads like "4,5"; "1,5" without Y is no point.
    ASSERT_EQ(Daten().Anzahl(), 4);
    int nan = 0;
    for (int i = 0; i < Daten().Anzahl(); ++i)
        nan += std::isnan(Daten().GetX(i)) ? 1 : 0;
    EXPECT_EQ(nan, 1);
    EXPECT_TRUE(std::any_of(Daten().Feld().begin(), Daten().Feld().end(), [](const Werttyp& w) { return w.X == 4.5; }));
    EXPECT_EQ(Text(4, G::SpalteX), "4.5") << "kept as typed";
    // The text that is no number stays, marked and named.
    EXPECT_EQ(Text(1, G::SpalteX), "abc");
    EXPECT_EQ(Modell().data(Modell().index(1, G::SpalteX), Qt::BackgroundRole).value<QColor>(), Fehlerfarbe());
    // The tip shows the text literally (escaped into the rich text tips are made of).
    EXPECT_EQ(Modell().data(Modell().index(1, G::SpalteX), Qt::ToolTipRole).toString(),
              Tipptext(QStringLiteral("Zeile 2: „abc“ ist keine Zahl.")));
    EXPECT_EQ(Formular().Keine_Zahl(), QStringLiteral("Zeile 2: „abc“ ist keine Zahl."));
    EXPECT_EQ(Fenster.Statuszeile(), QStringLiteral("Zeile 2: „abc“ ist keine Zahl."));
    EXPECT_TRUE(Text(1, G::SpalteF).isEmpty());
    EXPECT_TRUE(Text(1, G::SpalteAbweichung).isEmpty());
    EXPECT_TRUE(Text(1, G::SpalteObereBandgrenze).isEmpty());
    EXPECT_EQ(Text(2, G::SpalteX), "1,5") << "an incomplete row keeps its text";
}

TEST_F(GitterTest, FehlerBeimZellwechselBleibenStill)
{
    Linear_Leer();
    // A line so steep that its slope leaves the range of double.
    Tippen({{"1", "0"}, {"1,0000000000000002", "1E300"}});
    Waehlen(1, G::SpalteX);
    EXPECT_TRUE(Skript->Verlauf.empty());
    EXPECT_EQ(Daten().Anzahl(), 2);
    // The fit's fault is kept by the document and shown in the status line, not raised.
    EXPECT_FALSE(Fenster.Dok().Anpassungsfehler().isEmpty());
    EXPECT_EQ(Fenster.Statuszeile(), Fenster.Dok().Anpassungsfehler());
}

TEST_F(GitterTest, LeeresGitterGibtKeinePunkte)
{
    Punkte_Setzen({{1, 2, false}});
    Formular().Cleardata();
    EXPECT_EQ(Modell().Zeilenzahl(), 2);
    Formular().Form2Daten();
    EXPECT_EQ(Daten().Anzahl(), 0);
}

TEST_F(GitterTest, OffenNurNachAenderung)
{
    TDaten sortiert = test::Datensatz({{1, 2, false}, {1, 5, false}, {1, 3, true}, {2, 2, false}});
    sortiert.Sort(true);
    Punkte_Setzen(sortiert.Feld());
    ASSERT_FALSE(Fenster.Offen());

    // Moving around, and the sort shuffling points with equal X, changes nothing.
    Waehlen(0, G::SpalteX);
    Waehlen(2, G::SpalteY);
    QTest::keyClick(&Gitter(), Qt::Key_Down);
    EXPECT_EQ(Daten().Anzahl(), 4);
    EXPECT_FALSE(Fenster.Offen());

    Modell().setData(Modell().index(3, G::SpalteY), "2,5");
    Waehlen(0, G::SpalteY);
    EXPECT_TRUE(Fenster.Offen());

    // Only a change of the points counts; typing the same number again does not.
    Fenster.Dok().Verlauf().setClean();
    Modell().setData(Modell().index(3, G::SpalteY), "2,50");
    Waehlen(1, G::SpalteY);
    EXPECT_FALSE(Fenster.Offen());
    Modell().setData(Modell().index(3, G::SpalteAusschluss), "x");
    Waehlen(2, G::SpalteY);
    EXPECT_TRUE(Fenster.Offen());
}

TEST_F(GitterTest, AusschlussspalteMitTasten)
{
    Tippen({{"1", "1"}, {"2", "3"}, {"3", "2"}});
    Waehlen(1, G::SpalteAusschluss);

    QTest::keyClick(&Gitter(), Qt::Key_A);
    EXPECT_EQ(Text(1, G::SpalteAusschluss), "x");
    EXPECT_EQ(Modell().data(Modell().index(1, G::SpalteAusschluss), Qt::BackgroundRole).value<QColor>(),
              QColor(238, 238, 128));
    Waehlen(0, G::SpalteAusschluss);
    EXPECT_TRUE(Daten().GetAusschluss(1));

    Waehlen(1, G::SpalteAusschluss);
    QTest::keyClick(&Gitter(), Qt::Key_Backspace);
    EXPECT_TRUE(Text(1, G::SpalteAusschluss).isEmpty());
    QTest::keyClick(&Gitter(), Qt::Key_7);
    QTest::keyClick(&Gitter(), Qt::Key_Space);
    EXPECT_TRUE(Text(1, G::SpalteAusschluss).isEmpty()) << "a blank leaves nothing after trimming";
    Waehlen(0, G::SpalteAusschluss);
    EXPECT_FALSE(Daten().GetAusschluss(1));
    EXPECT_FALSE(Modell().flags(Modell().index(0, G::SpalteAusschluss)) & Qt::ItemIsEditable);
}

TEST_F(GitterTest, BerechneteSpaltenSindNichtWaehlbar)
{
    for (int s : {G::SpalteF, G::SpalteAbweichung}) {
        const Qt::ItemFlags f = Modell().flags(Modell().index(0, s));
        EXPECT_FALSE(f & Qt::ItemIsSelectable);
        EXPECT_FALSE(f & Qt::ItemIsEnabled);
    }
    EXPECT_TRUE(Modell().flags(Modell().index(0, G::SpalteObereBandgrenze)) & Qt::ItemIsSelectable);

    Fenster.resize(900, 600);
    Fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenster));
    Tippen({{"1", "1"}});
    Waehlen(0, G::SpalteY);
    QTest::keyClick(&Gitter(), Qt::Key_Right);
    EXPECT_EQ(Gitter().currentIndex().column(), G::SpalteAusschluss);
    QTest::keyClick(&Gitter(), Qt::Key_Left);
    EXPECT_EQ(Gitter().currentIndex().column(), G::SpalteY);
    QTest::keyClick(&Gitter(), Qt::Key_Tab);
    EXPECT_EQ(Gitter().currentIndex().column(), G::SpalteAusschluss);

    // A click on a computed cell leaves the current cell where it was.
    const QRect zelle = Gitter().visualRect(Modell().index(0, G::SpalteF));
    ASSERT_FALSE(zelle.isEmpty());
    QTest::mouseClick(Gitter().viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(Gitter().currentIndex().column(), G::SpalteAusschluss);
    const QRect y = Gitter().visualRect(Modell().index(0, G::SpalteY));
    QTest::mouseClick(Gitter().viewport(), Qt::LeftButton, {}, y.center());
    EXPECT_EQ(Gitter().currentIndex().column(), G::SpalteY);
}

TEST_F(GitterTest, LetzteZeileWaehlenHaengtZeileAn)
{
    ASSERT_EQ(Modell().Zeilenzahl(), 2);
    Waehlen(0, G::SpalteX);
    EXPECT_EQ(Modell().Zeilenzahl(), 2);
    Waehlen(1, G::SpalteX);
    EXPECT_EQ(Modell().Zeilenzahl(), 3);
    EXPECT_EQ(Formular().Index(), 2);
    QTest::keyClick(&Gitter(), Qt::Key_Down);
    EXPECT_EQ(Modell().Zeilenzahl(), 4);
    EXPECT_EQ(Formular().Index(), 3);
}

TEST_F(GitterTest, EnterUebernimmtUndGehtNachUnten)
{
    Waehlen(0, G::SpalteX);
    Gitter().edit(Gitter().currentIndex());
    auto* editor = Gitter().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("2,5");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(0);
    EXPECT_EQ(Text(0, G::SpalteX), "2,5");
    EXPECT_EQ(Gitter().currentIndex().row(), 1);

    // Without an editor Enter just moves down.
    QTest::keyClick(&Gitter(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Gitter().currentIndex().row(), 2);
}

TEST_F(GitterTest, ZeileLoeschenRuecktNach)
{
    Tippen({{"1", "10"}, {"2", "20"}, {"3", "30"}, {"4", "40"}, {"5", "50"}});

    // Index 0: only the window is resized.
    Formular().Zeilendelclick();
    EXPECT_EQ(Modell().Zeilenzahl(), 5);

    Waehlen(1, G::SpalteY);
    ASSERT_EQ(Formular().Index(), 2);
    QAction* loeschen = Formular().PopupMenu1()->findChild<QAction*>("ZeilenLoeschen");
    ASSERT_NE(loeschen, nullptr);
    loeschen->trigger();
    ASSERT_EQ(Modell().Zeilenzahl(), 4);
    const QStringList x{"1", "3", "4", "5"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(Text(r, G::SpalteX), x[r]);
        EXPECT_EQ(Modell().headerData(r, Qt::Vertical, Qt::DisplayRole).toInt(), r + 1);
    }
    EXPECT_EQ(Daten().Anzahl(), 4) << "the deletion is written back at once";
    EXPECT_EQ(Formular().PopupMenu1()->actions().front()->text(), "Zeile &Löschen");
}

TEST_F(GitterTest, ZeileLoeschenPasstNichtMaximiertesFensterAn)
{
    auto* unterfenster = Formular().parentWidget();
    ASSERT_NE(unterfenster, nullptr);
    Fenster.resize(1000, 900);
    Fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenster));
    unterfenster->showNormal();
    Modell().Zeilenzahl_Setzen(6);
    Waehlen(2, G::SpalteX);
    Formular().Zeilendelclick();
    // Six rows: the header and five rows of 24 pixels, plus 32.
    EXPECT_EQ(Formular().height(), 6 * Teingabeformular::Zeilenhoehe + 32);
}

TEST_F(GitterTest, EinfuegenEinesBlocks)
{
    Tippen({{"0", "0"}, {"1", "2"}});
    Modus(L_Regression);
    Waehlen(1, G::SpalteX);
    Fenster.Dok().Verlauf().setClean();
    QApplication::clipboard()->setText("1\t2\t\r\n2\t4\tx\r\n\"3\"\t6\t\r\n4\t8\t\r\n");
    QTest::keyClick(&Gitter(), Qt::Key_V, Qt::ControlModifier);

    ASSERT_GE(Modell().Zeilenzahl(), 6);
    EXPECT_EQ(Text(3, G::SpalteX), "3");
    EXPECT_EQ(Text(2, G::SpalteAusschluss), "x");
    EXPECT_TRUE(Text(5, G::SpalteX).isEmpty());
    ASSERT_EQ(Daten().Anzahl(), 5);
    EXPECT_TRUE(Daten().GetAusschluss(2));
    EXPECT_NAHE(Fenster.RegressionObjekt().B(), 2.0);
    EXPECT_EQ(Text(4, G::SpalteF), "8,000");
    EXPECT_TRUE(Fenster.Offen());

    // Two columns separated by semicolons leave the marks alone.
    Waehlen(2, G::SpalteY);
    QApplication::clipboard()->setText("5;10\n");
    QTest::keyClick(&Gitter(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(2, G::SpalteX), "5");
    EXPECT_EQ(Text(2, G::SpalteAusschluss), "x");
}

TEST_F(GitterTest, KopierenUndLoeschenDerAuswahl)
{
    Tippen({{"1", "2"}, {"3", "4", "x"}});
    Waehlen(0, G::SpalteX);
    Formular().Form2Daten();
    Formular().Abweichung_Ausgeben();
    Gitter().selectionModel()->select(QItemSelection(Modell().index(0, G::SpalteX), Modell().index(1, G::SpalteY)),
                                      QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&Gitter(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t2\n3\t4");

    Gitter().selectionModel()->select(
        QItemSelection(Modell().index(1, G::SpalteY), Modell().index(1, G::SpalteAusschluss)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&Gitter(), Qt::Key_C, Qt::ControlModifier);
    // The computed columns inside the rectangle come along (empty here: the point is excluded).
    EXPECT_EQ(QApplication::clipboard()->text(), "4\t\t\tx");

    QTest::keyClick(&Gitter(), Qt::Key_Delete);
    EXPECT_EQ(Text(1, G::SpalteX), "3");
    EXPECT_TRUE(Text(1, G::SpalteY).isEmpty());
    EXPECT_TRUE(Text(1, G::SpalteAusschluss).isEmpty());
    EXPECT_EQ(Daten().Anzahl(), 1);
}

TEST_F(GitterTest, VerlassenDesGittersSchreibtZurueck)
{
    Fenster.show();
    QApplication::setActiveWindow(&Fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster));
    Gitter().setFocus();
    ASSERT_TRUE(Gitter().hasFocus());
    Tippen({{"1", "2"}, {"2", "3"}});
    ASSERT_EQ(Daten().Anzahl(), 2) << "every committed cell is written back";

    // Into its own editor: no write-back while typing.
    Gitter().edit(Modell().index(0, G::SpalteX));
    auto* editor = Gitter().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->setText("1,5");
    EXPECT_NAHE(Daten().GetX(0), 1.0);

    // Out of the grid: the editor commits and the grid is written back.
    auto* draussen = new QLineEdit(&Fenster);
    draussen->show();
    draussen->setFocus();
    EXPECT_EQ(Daten().Anzahl(), 2);
    EXPECT_NAHE(Daten().GetX(0), 1.5);
}

TEST_F(GitterTest, MessdatenDialog)
{
    Teinstellungsdialog_Messdaten& dialog = *Fenster.Einstellungsdialog_Messdaten();
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen Meßdaten");
    EXPECT_EQ(dialog.Dimension_X->text(), "[cm]");
    EXPECT_EQ(dialog.Dimension_Y->toolTip(), "physikalische Dimension des Y-Bereiches");
    EXPECT_EQ(dialog.Ueberschrift->toolTip(), "Titel dieser Gerade");
    EXPECT_EQ(dialog.helpbut->text(), "&Hilfe");
    EXPECT_TRUE(dialog.BitBtn1->isDefault());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(dialog.isModal());

    Formular().setWindowTitle("Eingabeformular");
    dialog.show();
    dialog.Dimension_X->setText("[s]");
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Modell().headerData(G::SpalteX, Qt::Horizontal, Qt::DisplayRole).toString(), "[s]");
    EXPECT_EQ(Modell().headerData(G::SpalteY, Qt::Horizontal, Qt::DisplayRole).toString(), "[m/s]");
    EXPECT_EQ(Formular().windowTitle(), "Messreihe");
    EXPECT_EQ(Daten().DimensionY, "[m/s]");
    EXPECT_TRUE(Fenster.Offen()) << "new dimensions change the document";

    Fenster.Dok().Verlauf().setClean();
    dialog.Okbuttonclick();
    EXPECT_FALSE(Fenster.Offen()) << "the same texts again change nothing";
    dialog.Ueberschrift->setText("Versuch 2");
    dialog.Okbuttonclick();
    EXPECT_EQ(Formular().windowTitle(), "Versuch 2");
    EXPECT_TRUE(Fenster.Offen());
}

} // namespace
} // namespace fitwerk
