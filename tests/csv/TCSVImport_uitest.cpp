#include "csv/TCSVImport.h"

#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "base/Datei.h"
#include "csv/Exportbeispiel.h"
#include "csv/Teinstellungsdialog_Export.h"
#include "data/IniBild.h"
#include "settings/Optionsgruppe.h"
#include "settings/Pfadeingabe.h"
#include "support/Einstellungsordner.h"
#include "support/SkriptRueckfragen.h"
#include "support/Vergleich.h"

#include <QAction>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

QStringList Liste(const QListView* liste)
{
    QStringList texte;
    const QAbstractItemModel* modell = liste->model();
    for (int i = 0; i < modell->rowCount(); ++i)
        texte << modell->index(i, 0).data().toString();
    return texte;
}

QString Zelle(const QTableView* tabelle, int zeile, int spalte)
{
    return tabelle->model()->index(zeile, spalte).data().toString();
}

class CsvFenster : public ::testing::Test {
protected:
    QString Datei(const QString& name, const std::string& inhalt)
    {
        const QString pfad = ordner.filePath(name);
        Datei_Schreiben(QFile::encodeName(pfad).toStdString(), inhalt);
        return pfad;
    }

    static IniBild Einstellungen()
    {
        return IniBild::Laden(QFile::encodeName(Einstellungsspeicher::Inidatei()).toStdString());
    }

    test::Einstellungsordner einstellungen;
    QTemporaryDir ordner;
    test::Skript skript;
    Tanwendungsfenster haupt;
};

TEST_F(CsvFenster, VorschauLiestBeiJederAenderungUndOkUebernimmt)
{
    const QString pfad = Datei("messung.csv", "Nr;\"Weg\";\"Zeit\"\r\n1;3,5;7\r\n2;1,5;3\r\n3;2.5;abc\r\n");
    TCSVImport& dialog = *haupt.CSVImport();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CSV Import"));
    haupt.Aktion("Import1")->trigger();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);

    dialog.Dateiname->SetPfad(pfad);
    EXPECT_EQ(dialog.Vorschau->model()->rowCount(), 4);
    EXPECT_EQ(dialog.Vorschau->model()->columnCount(), 3);
    EXPECT_EQ(Zelle(dialog.Vorschau, 0, 1), QStringLiteral("Weg"));
    EXPECT_EQ(Zelle(dialog.Vorschau, 3, 2), QStringLiteral("abc"));
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"NAN", "3,5", "1,5", "2,5"}));

    // From line 2 on: the title stays in the preview, the lists lose it.
    dialog.startzeile->setValue(2);
    EXPECT_EQ(dialog.Vorschau->model()->rowCount(), 4);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"3,5", "1,5", "2,5"}));
    EXPECT_EQ(Liste(dialog.YWerte), QStringList({"7", "3", "NAN"}));
    // "Punkt" drops the comma as grouping; the other column and separator follow at once.
    dialog.Dezimaltrenner->SetItemIndex(0);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"35", "15", "2,5"}));
    dialog.Dezimaltrenner->SetItemIndex(2);
    dialog.Spalte1->setValue(1);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"1", "2", "3"}));
    dialog.Feldtrenner->SetItemIndex(1);
    EXPECT_EQ(Liste(dialog.YWerte), QStringList({"NAN", "NAN", "NAN"}));
    dialog.Feldtrenner->SetItemIndex(2);
    dialog.Spalte1->setValue(2);

    haupt.Dok().Verlauf().setClean();
    dialog.OkButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());

    // Sorted by X, none excluded, the text's NaN kept; the grid shows the same.
    const TDaten& daten = haupt.DatenObjekt();
    ASSERT_EQ(daten.Anzahl(), 3);
    const double x[] = {1.5, 2.5, 3.5};
    const double y[] = {3, std::numeric_limits<double>::quiet_NaN(), 7};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NAHE(daten.GetX(i), x[i]);
        EXPECT_NAHE(daten.GetY(i), y[i]);
        EXPECT_FALSE(daten.GetAusschluss(i));
    }
    const Gittermodell& gitter = *haupt.Eingabeformular()->Modell();
    EXPECT_EQ(gitter.Text(0, Gittermodell::SpalteX), QStringLiteral("1,5"));
    EXPECT_EQ(gitter.Text(1, Gittermodell::SpalteY), QStringLiteral("NAN"));
    EXPECT_EQ(gitter.Text(2, Gittermodell::SpalteX), QStringLiteral("3,5"));
    EXPECT_TRUE(haupt.Offen());
    EXPECT_TRUE(haupt.Aktion("Grafik1")->isEnabled());

    // Closing kept the choices.
    const IniBild ini = Einstellungen();
    EXPECT_EQ(ini.Lesen_Ganzzahl("CSVImport", "SektionVorhanden", 0), 1);
    EXPECT_EQ(ini.Lesen_Ganzzahl("Check", "WroteSuccesful", 0), 1);
    EXPECT_EQ(ini.Lesen("CSVImport", "Dateiname", ""), QFile::encodeName(pfad).toStdString());
    EXPECT_NAHE(ini.Lesen_Zahl("CSVImport", "startzeile", 0), 2);
    for (const char* schluessel : {"Feldtrenner", "Texttrenner", "Dezimaltrenner", "Spalte1", "Spalte2", "XWerte",
                                   "YWerte"})
        EXPECT_TRUE(ini.Wert_Vorhanden("CSVImport", schluessel)) << schluessel;
}

TEST_F(CsvFenster, AbbruchLaesstDatenUndNeuerStartLiestGespeicherteDatei)
{
    const QString pfad = Datei("b.csv", "x;1;10\ny;2;20\n");
    TCSVImport& dialog = *haupt.CSVImport();
    dialog.Import1Click();
    dialog.Dateiname->SetPfad(pfad);
    dialog.YWerte->setCurrentIndex(dialog.YWerte->model()->index(1, 0));
    dialog.Closebutton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(haupt.DatenObjekt().Anzahl(), 0);
    EXPECT_FALSE(haupt.Offen());

    // A path that names no file leaves the last reading standing.
    dialog.Dateiname->SetPfad(pfad + QStringLiteral(".weg"));
    EXPECT_EQ(dialog.X().size(), 2u);

    Tanwendungsfenster neu;
    const TCSVImport& wieder = *neu.CSVImport();
    EXPECT_EQ(wieder.Dateiname->Pfad(), pfad);
    ASSERT_EQ(wieder.Y().size(), 2u);
    EXPECT_NAHE(wieder.Y()[1], 20);
    EXPECT_EQ(wieder.YWerte->currentIndex().row(), 1);
}

TEST_F(CsvFenster, ExportMitEinstellungenDesDialogs)
{
    haupt.Dok().Aendern(QStringLiteral("Test"), test::Exportbeispiel());

    skript->Dateien.push_back(ordner.filePath(QStringLiteral("aus.txt")));
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(skript->LetzteWahl.Filterindex, 6);
    const std::string pfad = QFile::encodeName(ordner.filePath(QStringLiteral("aus.csv"))).toStdString();
    EXPECT_EQ(Datei_Lesen(pfad), "\"[cm]\";\"[m/s]\";\"Ausschluss\"\r\n1,5;2;0\r\n3;4,25;1\r\n");
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("aus.txt"))));

    // The settings dialog is shown without blocking; Abbruch takes its changes back,
    // Ok keeps them for the next export.
    Teinstellungsdialog_Export& exportdialog = *haupt.Einstellungsdialog_Export();
    EXPECT_EQ(exportdialog.windowTitle(), QStringLiteral("Einstellungen Export"));
    haupt.Aktion("Export2")->trigger();
    ASSERT_TRUE(exportdialog.isVisible());
    EXPECT_EQ(exportdialog.windowModality(), Qt::NonModal);
    exportdialog.Feldtrenner->SetItemIndex(0);
    exportdialog.Closebutton->click();
    EXPECT_EQ(exportdialog.Feldtrenner->ItemIndex(), 2);
    haupt.Aktion("Export2")->trigger();
    exportdialog.Feldtrenner->SetItemIndex(1);
    exportdialog.Dezimaltrenner->SetItemIndex(0);
    exportdialog.Texttrenner->SetItemIndex(0);
    exportdialog.OkButton->click();
    EXPECT_FALSE(exportdialog.isVisible());

    // "aus" becomes aus.csv, which exists by now: the user is asked before it is replaced.
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("aus")));
    skript->Antworten.push_back(Rueckfragen::Antwort::Ja);
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(skript->LetzteWahl.Dateiname, ordner.filePath(QStringLiteral("aus.csv")));
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")),
              QStringList{QStringLiteral("Die Datei „aus.csv“ gibt es schon. Soll sie ersetzt werden ? [Ja/Nein]")});
    EXPECT_EQ(Datei_Lesen(pfad), "[cm],[m/s],Ausschluss\r\n1.5,2,0\r\n3,4.25,1\r\n");

    // Cancelling the file dialog writes nothing.
    skript->Dateien.push_back(std::nullopt);
    Datei_Schreiben(pfad, "alt");
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(Datei_Lesen(pfad), "alt");
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
}

} // namespace
} // namespace fitwerk
