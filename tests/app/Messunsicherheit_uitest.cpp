#include "app/Gittermodell.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "data/TDaten.h"
#include "regression/Modustyp.h"
#include "support/Datensatz.h"
#include "support/Hauptfenstertest.h"
#include "uikit/Zellen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

namespace fitwerk {
namespace {

using G = Gittermodell;

// The column of uncertainties u(Y) in the grid, as the user meets it.
class Messunsicherheit : public test::Hauptfenstertest {
protected:
    const TDaten& Daten() { return fenster.DatenObjekt(); }
    Teingabeformular& Formular() { return *fenster.Eingabeformular(); }
    QAction& Schalter() { return *fenster.Aktion("Unsicherheiten1"); }
    bool Sichtbar() { return !Gitter().isColumnHidden(G::SpalteU); }
    double U(std::size_t i) { return Daten().Feld().at(i).U; }

    // The points as an unchanged document; the grid refills itself.
    void Punkte_Setzen(const Wertefeld& punkte)
    {
        fenster.Dok().Aendern(QStringLiteral("Test"), test::Datensatz(punkte));
        fenster.Dok().Verlauf().setClean();
    }

    // Opens "&Ansicht" in the menu bar with the mouse and clicks "Unsicherheiten".
    void Ansicht_Unsicherheiten()
    {
        QMenuBar* leiste = fenster.menuBar();
        QMenu* ansicht = fenster.findChild<QMenu*>(QStringLiteral("Ansicht1"));
        ASSERT_NE(ansicht, nullptr);
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(ansicht->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ansicht->isVisible(); }));
        QTest::mouseClick(ansicht, Qt::LeftButton, {}, ansicht->actionGeometry(&Schalter()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ansicht->isVisible(); }));
    }

    void Einfuegen(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Gitter().setFocus();
        QTest::keyClick(&Gitter(), Qt::Key_V, Qt::ControlModifier);
    }
};

// "&Ansicht" follows "&Bearbeiten"; its entry shows and hides the column, checked as it is shown.
TEST_F(Messunsicherheit, AnsichtMenueSchaltetDieSpalte)
{
    QStringList menues;
    for (QAction* a : fenster.menuBar()->actions())
        menues << a->text();
    const auto bearbeiten = menues.indexOf(QStringLiteral("&Bearbeiten"));
    ASSERT_GE(bearbeiten, 0);
    EXPECT_EQ(menues.value(bearbeiten + 1), QStringLiteral("&Ansicht"));

    EXPECT_FALSE(Sichtbar()) << "hidden while no point has an uncertainty";
    EXPECT_TRUE(Schalter().isCheckable());
    EXPECT_FALSE(Schalter().isChecked());
    EXPECT_EQ(Modell().headerData(G::SpalteU, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Messunsicherheit u(Y)"));
    EXPECT_EQ(Modell().headerData(G::SpalteObereBandgrenze, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Unsicherheit"));

    Ansicht_Unsicherheiten();
    EXPECT_TRUE(Sichtbar());
    EXPECT_TRUE(Schalter().isChecked());
    Ansicht_Unsicherheiten();
    EXPECT_FALSE(Sichtbar());
    EXPECT_FALSE(Schalter().isChecked());
}

// Typed u goes into the point as one step of the history; a u that is no positive number
// stays in its cell, marked and named, the point has none, and the save is refused.
TEST_F(Messunsicherheit, EingabeRueckgaengigUndAblehnung)
{
    Punkte_Setzen({{1, 2}, {2, 4.5}, {3, 5.5}});
    fenster.Dok().Modus_Setzen(L_Regression, 0);
    Ansicht_Unsicherheiten();

    Tastatur(1, G::SpalteU, QStringLiteral("0,25"));
    EXPECT_EQ(U(1), 0.25);
    EXPECT_EQ(U(0), 0.0);
    EXPECT_TRUE(fenster.Offen());
    QAction& zurueck = *fenster.Aktion("Rueckgaengig1");
    EXPECT_EQ(zurueck.text(), QStringLiteral("&Rückgängig: Eingabe"));
    zurueck.trigger();
    EXPECT_EQ(U(1), 0.0);
    EXPECT_TRUE(Modell().Text(1, G::SpalteU).isEmpty());
    EXPECT_TRUE(Sichtbar()) << "undoing the first u keeps the column the user opened";
    fenster.Aktion("Wiederholen1")->trigger();
    EXPECT_EQ(U(1), 0.25);
    EXPECT_EQ(Modell().Text(1, G::SpalteU), QStringLiteral("0,25"));

    // "1.5" reads as the X cells read it.
    Tastatur(2, G::SpalteU, QStringLiteral("1.5E-2"));
    EXPECT_EQ(U(2), 0.015);

    for (const QString& falsch : {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("abc")}) {
        Tastatur(0, G::SpalteU, falsch);
        const QModelIndex zelle = Modell().index(0, G::SpalteU);
        EXPECT_EQ(Modell().Text(0, G::SpalteU), falsch);
        EXPECT_EQ(U(0), 0.0) << falsch.toStdString();
        EXPECT_EQ(zelle.data(Qt::BackgroundRole).value<QColor>(), Fehlerfarbe());
        const QString meldung = QStringLiteral("Zeile 1: Die Messunsicherheit „%1“ ist keine positive Zahl.").arg(falsch);
        EXPECT_TRUE(zelle.data(Qt::ToolTipRole).toString().contains(meldung)) << zelle.data(Qt::ToolTipRole).toString().toStdString();
        EXPECT_EQ(fenster.Statuszeile(), meldung);
    }
    skript_->Dateien.push_back(ordner.filePath(QStringLiteral("u.tab")));
    fenster.Aktion("Speichern1")->trigger();
    ASSERT_EQ(Texte("Fehler").size(), 1);
    EXPECT_TRUE(Texte("Fehler")[0].contains(QStringLiteral("Zeile 1, Spalte u(Y): „abc“ ist keine positive Zahl.")))
        << Texte("Fehler")[0].toStdString();
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("u.tab"))));

    // Delete empties the cell: no uncertainty, nothing refused.
    Gitter().setCurrentIndex(Modell().index(0, G::SpalteU));
    QTest::keyClick(&Gitter(), Qt::Key_Delete);
    EXPECT_TRUE(Modell().Text(0, G::SpalteU).isEmpty());
    EXPECT_FALSE(Modell().index(0, G::SpalteU).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(Modell().Speicherhindernis().isEmpty());
    // A u alone in a row would be lost: the save names the missing value.
    Tastatur(4, G::SpalteU, QStringLiteral("1"));
    EXPECT_EQ(Modell().Speicherhindernis(), QStringLiteral("Zeile 5, Spalte X: der Wert fehlt."));
}

// Pasted blocks: a third column of numbers is u, of marks stays the marks; a fourth after u
// is the marks. The column shows itself when u arrive.
TEST_F(Messunsicherheit, EinfuegenMitDreiUndVierSpalten)
{
    Gitter().setCurrentIndex(Modell().index(0, G::SpalteX));
    Einfuegen(QStringLiteral("1\t2\t0,1\r\n2\t4\t\r\n3\t6,5\t0.2\r\n"));
    ASSERT_EQ(Daten().Anzahl(), 3);
    EXPECT_EQ(U(0), 0.1);
    EXPECT_EQ(U(1), 0.0);
    EXPECT_EQ(U(2), 0.2);
    EXPECT_TRUE(Sichtbar());
    EXPECT_TRUE(Schalter().isChecked());
    EXPECT_EQ(fenster.Aktion("Rueckgaengig1")->text(), QStringLiteral("&Rückgängig: Einfügen"));

    Gitter().setCurrentIndex(Modell().index(3, G::SpalteX));
    Einfuegen(QStringLiteral("4;8;0,4;x\n5;10;;\n"));
    ASSERT_EQ(Daten().Anzahl(), 5);
    EXPECT_EQ(U(3), 0.4);
    EXPECT_TRUE(Daten().Feld()[3].Ausschluss);
    EXPECT_FALSE(Daten().Feld()[4].Hat_U());
    EXPECT_FALSE(Daten().Feld()[4].Ausschluss);

    // Four columns are X, Y, u and the marks, also when every u is 1 or none is given: the
    // fourth column's marks are kept and no u becomes a mark.
    Gitter().setCurrentIndex(Modell().index(3, G::SpalteX));
    Einfuegen(QStringLiteral("4\t8\t1\t\n5\t10\t1\tx\n"));
    EXPECT_EQ(U(3), 1.0);
    EXPECT_FALSE(Daten().Feld()[3].Ausschluss);
    EXPECT_EQ(U(4), 1.0);
    EXPECT_TRUE(Daten().Feld()[4].Ausschluss);
    Einfuegen(QStringLiteral("4;8;;x\n"));
    EXPECT_TRUE(Daten().Feld()[3].Ausschluss);
    EXPECT_FALSE(Daten().Feld()[3].Hat_U());
    // The CSV export's order, marks before u, comes back as it was written.
    Einfuegen(QStringLiteral("4;8;1;0,5\n5;10;0;1\n"));
    EXPECT_TRUE(Daten().Feld()[3].Ausschluss);
    EXPECT_EQ(U(3), 0.5);
    EXPECT_FALSE(Daten().Feld()[4].Ausschluss);
    EXPECT_EQ(U(4), 1.0);

    // Marks in the third column are marks, as before, and so are the export's 0 and 1;
    // u stay as they were.
    Gitter().setCurrentIndex(Modell().index(0, G::SpalteX));
    Einfuegen(QStringLiteral("1\t2\tx\n"));
    EXPECT_TRUE(Daten().Feld()[0].Ausschluss);
    EXPECT_EQ(U(0), 0.1);
    Einfuegen(QStringLiteral("1;2;0\n2;4;1\n"));
    EXPECT_FALSE(Daten().Feld()[0].Ausschluss);
    EXPECT_TRUE(Daten().Feld()[1].Ausschluss);
    EXPECT_EQ(U(0), 0.1);
    EXPECT_EQ(U(1), 0.0);

    // A single column goes into the current cell's column, u included.
    Gitter().setCurrentIndex(Modell().index(1, G::SpalteU));
    Einfuegen(QStringLiteral("0,5\n"));
    EXPECT_EQ(U(1), 0.5);

    // Copying a block with the column shown gives u between Y and the computed columns.
    Gitter().selectionModel()->select(QItemSelection(Modell().index(1, G::SpalteX), Modell().index(1, G::SpalteU)),
                                      QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&Gitter(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2\t4\t0,5"));
    // Hidden, the column is neither copied nor deleted.
    Formular().Unsicherheiten_Zeigen(false);
    Gitter().selectionModel()->select(QItemSelection(Modell().index(1, G::SpalteX), Modell().index(1, G::SpalteF)),
                                      QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&Gitter(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("2\t4\t"))) << QApplication::clipboard()->text().toStdString();
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("0,5")));
}

// A file with uncertainties shows the column; a file without them hides it again.
TEST_F(Messunsicherheit, DateiMitUZeigtDieSpalte)
{
    const QString mit = ordner.filePath(QStringLiteral("mit.tab"));
    const QString ohne = ordner.filePath(QStringLiteral("ohne.tab"));
    TDaten daten = test::Datensatz({{1, 2, false, 0.5}, {2, 4, false, 0}, {3, 6, false, 1.0 / 3.0}});
    daten.SaveToFile(mit.toStdString());
    test::Datensatz({{1, 2}, {2, 4}}).SaveToFile(ohne.toStdString());

    skript_->Dateien.push_back(mit);
    fenster.Aktion("ffnen1")->trigger();
    ASSERT_EQ(Daten().Anzahl(), 3);
    EXPECT_TRUE(Daten().Feld()[2] == daten.Feld()[2]);
    EXPECT_TRUE(Sichtbar());
    EXPECT_TRUE(Schalter().isChecked());
    EXPECT_EQ(Modell().Text(0, G::SpalteU), QStringLiteral("0,5"));
    EXPECT_TRUE(Modell().Text(1, G::SpalteU).isEmpty());

    skript_->Dateien.push_back(ohne);
    fenster.Aktion("ffnen1")->trigger();
    ASSERT_EQ(Daten().Anzahl(), 2);
    EXPECT_FALSE(Sichtbar());
    EXPECT_FALSE(Schalter().isChecked());
    EXPECT_TRUE(Texte("Fehler").isEmpty());
}

} // namespace
} // namespace fitwerk
