#include "app/Gittermodell.h"
#include "app/Teingabeformular.h"
#include "csv/CsvFenster.h"
#include "csv/Teinstellungsdialog_Export.h"

#include <QAction>
#include <QPushButton>

namespace fitwerk {
namespace {

using test::CsvFenster;
using test::Eintippen;

// The u column chosen in the import dialog with the keyboard: the preview names it, the
// refused lines are told, and the points come in with their uncertainties, shown in the grid.
TEST_F(CsvFenster, UnsicherheitsspalteImImport)
{
    const QString pfad = Datei("u.csv", "x;y;Bemerkung;s\r\n3;6,5;a;0,3\r\n1;2;b;0,1\r\n2;4;c;-1\r\n");
    TCSVImport& dialog = *haupt.CSVImport();
    haupt.Aktion("Import1")->trigger();
    dialog.Dateiname->SetPfad(pfad);
    EXPECT_EQ(dialog.SpalteU->value(), 0) << "none unless chosen";
    EXPECT_EQ(dialog.SpalteU->text(), QStringLiteral("keine"));

    Eintippen(dialog.SpalteU, 4);
    EXPECT_EQ(dialog.SpalteU->value(), 4);
    EXPECT_EQ(dialog.Vorschau->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("4 (u)"));
    EXPECT_EQ(dialog.Hinweis->text(), QStringLiteral("1 Zeile ohne Messunsicherheit übernommen (keine positive Zahl): 4"));

    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    const Wertefeld& punkte = haupt.DatenObjekt().Feld();
    ASSERT_EQ(punkte.size(), 3u);
    EXPECT_EQ(punkte[0].U, 0.1);
    EXPECT_FALSE(punkte[1].Hat_U());
    EXPECT_EQ(punkte[2].U, 0.3);
    EXPECT_EQ(skript->Texte(QStringLiteral("Information")),
              QStringList{QStringLiteral("1 Zeile ohne Messunsicherheit übernommen (keine positive Zahl): 4")});
    Teingabeformular& gitter = *haupt.Eingabeformular();
    EXPECT_TRUE(gitter.Unsicherheiten_Sichtbar());
    EXPECT_EQ(gitter.Modell()->Text(2, Gittermodell::SpalteU), QStringLiteral("0,3"));
    EXPECT_TRUE(haupt.Aktion("Unsicherheiten1")->isChecked());
    // The choice is kept with the dialog's other settings.
    EXPECT_EQ(Einstellungen().Lesen_Ganzzahl("CSVImport", "SpalteU", 0), 4);
}

// When most lines have no number the question names them; the refused uncertainties are
// told after it all the same.
TEST_F(CsvFenster, FrageUndHinweisAufUnsicherheiten)
{
    const QString pfad = Datei("wenig.csv", "1;2;-1\nx;4;1\ny;6;1\n4;8;0,5\nz;1;1\n");
    TCSVImport& dialog = *haupt.CSVImport();
    haupt.Aktion("Import1")->trigger();
    dialog.Dateiname->SetPfad(pfad);
    dialog.Spalte1->setValue(1);
    dialog.Spalte2->setValue(2);
    dialog.SpalteU->setValue(3);
    skript->Antworten.push_back(Rueckfragen::Antwort::Ja);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    ASSERT_EQ(skript->Texte(QStringLiteral("Frage")).size(), 1);
    EXPECT_EQ(skript->Texte(QStringLiteral("Information")),
              QStringList{QStringLiteral("1 Zeile ohne Messunsicherheit übernommen (keine positive Zahl): 1")});
    ASSERT_EQ(haupt.DatenObjekt().Anzahl(), 2);
    EXPECT_EQ(haupt.DatenObjekt().Feld()[1].U, 0.5);
}

// Our own export with u is recognised when read back: the heading "u(…)" picks its column.
TEST_F(CsvFenster, ExportMitUWirdWiedererkannt)
{
    TDaten daten;
    daten.DimensionX = "c";
    daten.DimensionY = "A";
    daten.Werte_Uebernehmen({{1, 2, false, 0.5}, {2, 4, true, 0}, {3, 6, false, 0.25}});
    const QString pfad = ordner.filePath(QStringLiteral("export.csv"));
    Csv_Schreiben(QFile::encodeName(pfad).toStdString(), daten, CsvExportformat::Aus_Indizes(2, 2, 1));

    TCSVImport& dialog = *haupt.CSVImport();
    haupt.Aktion("Import1")->trigger();
    dialog.Dateiname->SetPfad(pfad);
    EXPECT_EQ(dialog.Spalte1->value(), 1);
    EXPECT_EQ(dialog.Spalte2->value(), 2);
    EXPECT_EQ(dialog.SpalteAusschluss->value(), 3);
    EXPECT_EQ(dialog.SpalteU->value(), 4);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    ASSERT_EQ(haupt.DatenObjekt().Anzahl(), 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(haupt.DatenObjekt().Feld()[i] == daten.Feld()[i]) << i;
}

} // namespace
} // namespace fitwerk
