// What leaves the program as CSV comes back as it left, and what a spreadsheet holds
// beside the numbers never becomes a point.
#include "csv/CsvFenster.h"
#include "csv/Exportbeispiel.h"
#include "csv/Teinstellungsdialog_Export.h"
#include "regression/Modustyp.h"
#include "settings/Optionsgruppe.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace fitwerk {
namespace {

using test::CsvFenster;
using test::Liste;
using test::Waehlen;

void Anklicken(QRadioButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
}

TEST_F(CsvFenster, ZeilenOhneZahlWerdenGenanntUndUebersprungen)
{
    const QString pfad = Datei("druck.csv", "Temp;Druck\n1;2\n2;abc\nxyz;4\n3;6,5\n;\n4;8\n");
    TCSVImport& dialog = *haupt.CSVImport();
    haupt.Aktion("Import1")->trigger();
    Waehlen(dialog, *skript, pfad);
    EXPECT_EQ(dialog.startzeile->value(), 2);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"1", "3", "4"}));
    EXPECT_EQ(Liste(dialog.YWerte), QStringList({"2", "6,5", "8"}));
    EXPECT_EQ(dialog.Hinweis->text(), QStringLiteral("2 Zeilen ohne Zahl übersprungen: 3, 4"));

    // The preview numbers its rows as the file does, passes the line of separators over and
    // marks the two lines left out.
    const QAbstractItemModel& vorschau = *dialog.Vorschau->model();
    ASSERT_EQ(vorschau.rowCount(), 6);
    QStringList nummern;
    QList<int> markiert;
    for (int r = 0; r < vorschau.rowCount(); ++r) {
        nummern << vorschau.headerData(r, Qt::Vertical).toString();
        if (vorschau.index(r, 0).data(Qt::BackgroundRole).isValid())
            markiert << r;
    }
    EXPECT_EQ(nummern, QStringList({"1", "2", "3", "4", "5", "7"}));
    EXPECT_EQ(markiert, QList<int>({2, 3}));

    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
    EXPECT_EQ(skript->Texte(QStringLiteral("Information")),
              QStringList{QStringLiteral("2 Zeilen ohne Zahl übersprungen: 3, 4")});
    const TDaten& daten = haupt.DatenObjekt();
    ASSERT_EQ(daten.Anzahl(), 3);
    const double x[] = {1, 3, 4};
    const double y[] = {2, 6.5, 8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(daten.GetX(i), x[i]);
        EXPECT_EQ(daten.GetY(i), y[i]);
    }
    EXPECT_EQ(daten.DimensionX, "Temp");
    EXPECT_EQ(daten.DimensionY, "Druck");
    EXPECT_TRUE(std::isfinite(haupt.Dok().Regression().B()));
}

TEST_F(CsvFenster, ExportUndImportBehaltenAusschlussNamenUndAnpassung)
{
    TDaten daten;
    daten.DimensionX = "Kraft \"F\" [N]";
    daten.DimensionY = "Weg; Zeit";
    const Werttyp punkte[] = {{1.5, 2, false}, {3, 4.25, true}, {4, 5.5, false}, {6, 9, false}, {7.5, 10.5, false}};
    for (int i = 0; i < 5; ++i) {
        daten.SetX(i, punkte[i].X);
        daten.SetY(i, punkte[i].Y);
        daten.SetAusschluss(i, punkte[i].Ausschluss);
    }
    haupt.Dok().Aendern(QStringLiteral("Test"), daten);
    ASSERT_EQ(haupt.Dok().Modus_Setzen(L_Regression, 0), QString());
    const double a = haupt.Dok().Regression().A();
    const double b = haupt.Dok().Regression().B();

    const QString pfad = ordner.filePath(QStringLiteral("hin.csv"));
    skript->Dateien.push_back(pfad);
    haupt.Aktion("Export1")->trigger();
    haupt.Dok().Neu();

    TCSVImport& dialog = *haupt.CSVImport();
    haupt.Aktion("Import1")->trigger();
    Waehlen(dialog, *skript, pfad);
    EXPECT_EQ(dialog.SpalteAusschluss->value(), 3);
    EXPECT_EQ(dialog.Vorschau->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("3 (Ausschluss)"));
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Information")).isEmpty());

    const TDaten& zurueck = haupt.DatenObjekt();
    EXPECT_EQ(zurueck.DimensionX, daten.DimensionX);
    EXPECT_EQ(zurueck.DimensionY, daten.DimensionY);
    ASSERT_EQ(zurueck.Anzahl(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(zurueck.GetX(i), punkte[i].X) << i;
        EXPECT_EQ(zurueck.GetY(i), punkte[i].Y) << i;
        EXPECT_EQ(zurueck.GetAusschluss(i), punkte[i].Ausschluss) << i;
    }
    EXPECT_EQ(haupt.Dok().Regression().Mode(), L_Regression);
    EXPECT_EQ(haupt.Dok().Regression().A(), a);
    EXPECT_EQ(haupt.Dok().Regression().B(), b);
    EXPECT_EQ(haupt.Dok().Regression().Ausgeschlossen(), 1);
}

// The comma cannot be both separators: the settings refuse it at Ok and the export before
// it asks for a file; another decimal separator is taken.
TEST_F(CsvFenster, KommaNichtZugleichFeldtrennerUndDezimalzeichen)
{
    haupt.Dok().Aendern(QStringLiteral("Test"), test::Exportbeispiel());
    Teinstellungsdialog_Export& exportdialog = *haupt.Einstellungsdialog_Export();
    haupt.Aktion("Export2")->trigger();
    ASSERT_TRUE(exportdialog.isVisible());
    Anklicken(exportdialog.Feldtrenner->Knopf(1));
    ASSERT_EQ(exportdialog.Feldtrenner->ItemIndex(), 1);
    ASSERT_EQ(exportdialog.Dezimaltrenner->ItemIndex(), 1);

    const QString meldung = QStringLiteral("Das Komma kann nicht zugleich Feldtrenner und Dezimalzeichen sein: die "
                                           "Werte wären in der Datei nicht mehr zu trennen. Bitte für eines von "
                                           "beiden etwas anderes wählen.");
    QTest::mouseClick(exportdialog.OkButton, Qt::LeftButton);
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")), QStringList{meldung});
    EXPECT_TRUE(exportdialog.isVisible());

    const QString pfad = ordner.filePath(QStringLiteral("aus.csv"));
    skript->Dateien.push_back(pfad);
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")), QStringList({meldung, meldung}));
    EXPECT_TRUE(skript->Texte(QStringLiteral("Speichern")).isEmpty());
    EXPECT_FALSE(QFile::exists(pfad));

    Anklicken(exportdialog.Dezimaltrenner->Knopf(0));
    QTest::mouseClick(exportdialog.OkButton, Qt::LeftButton);
    EXPECT_FALSE(exportdialog.isVisible());
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(Datei_Lesen(QFile::encodeName(pfad).toStdString()),
              "\"[cm]\",\"[m/s]\",\"Ausschluss\"\r\n1.5,2,0\r\n3,4.25,1\r\n");
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")).size(), 2);
}

} // namespace
} // namespace fitwerk
