#include "csv/TCSVImport.h"

#include "csv/CsvFenster.h"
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
#include "uikit/Fortschrittsfenster.h"

#include <QAction>
#include <QFile>
#include <QListView>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>

namespace fitwerk {
namespace {

using test::CsvFenster;
using test::Eintippen;
using test::Liste;
using test::Waehlen;
using test::Zelle;

TEST_F(CsvFenster, VorschauLiestBeiJederAenderungUndOkUebernimmt)
{
    const QString pfad = Datei("messung.csv", "Nr;\"Weg\";\"Zeit\"\r\n1;3,5;7\r\n2;1,5;3\r\n3;2.5;abc\r\n");
    TCSVImport& dialog = *haupt.CSVImport();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CSV Import"));
    haupt.Aktion("Import1")->trigger();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);

    // A new file preselects: after the title line, the first two columns of numbers past
    // the running number, the decimal comma most values use.
    dialog.Dateiname->SetPfad(pfad);
    EXPECT_EQ(dialog.Vorschau->model()->rowCount(), 4);
    EXPECT_EQ(dialog.Vorschau->model()->columnCount(), 3);
    EXPECT_EQ(Zelle(dialog.Vorschau, 0, 1), QStringLiteral("Weg"));
    EXPECT_EQ(Zelle(dialog.Vorschau, 3, 2), QStringLiteral("abc"));
    EXPECT_EQ(dialog.startzeile->value(), 2);
    EXPECT_EQ(dialog.Spalte1->value(), 2);
    EXPECT_EQ(dialog.Spalte2->value(), 3);
    EXPECT_EQ(dialog.Dezimaltrenner->ItemIndex(), 1);
    EXPECT_EQ(dialog.SpalteAusschluss->value(), 0);
    EXPECT_EQ(dialog.SpalteAusschluss->text(), QStringLiteral("keine"));
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"3,5", "1,5"}));
    EXPECT_EQ(Liste(dialog.YWerte), QStringList({"7", "3"}));
    EXPECT_EQ(dialog.Hinweis->text(), QStringLiteral("1 Zeile ohne Zahl übersprungen: 4"));

    // Every choice can be changed, and the same file is not guessed again.
    dialog.startzeile->setValue(1);
    dialog.Spalte1->setValue(2);
    dialog.Spalte2->setValue(3);
    dialog.Dezimaltrenner->SetItemIndex(2);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"3,5", "1,5"}));
    EXPECT_EQ(dialog.Hinweis->text(), QStringLiteral("2 Zeilen ohne Zahl übersprungen: 1, 4"));

    // From line 2 on: the title stays in the preview, greyed, and names the columns.
    dialog.startzeile->setValue(2);
    EXPECT_EQ(dialog.Vorschau->model()->rowCount(), 4);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"3,5", "1,5"}));
    EXPECT_EQ(Liste(dialog.YWerte), QStringList({"7", "3"}));
    // "Punkt" drops the comma as grouping; the other column and separator follow at once.
    dialog.Dezimaltrenner->SetItemIndex(0);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"35", "15"}));
    dialog.Dezimaltrenner->SetItemIndex(2);
    dialog.Spalte1->setValue(1);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"1", "2"}));
    dialog.Feldtrenner->SetItemIndex(1);
    EXPECT_EQ(Liste(dialog.YWerte), QStringList());
    EXPECT_EQ(dialog.Hinweis->text(), QStringLiteral("3 Zeilen ohne Zahl übersprungen: 2, 3, 4"));
    dialog.Feldtrenner->SetItemIndex(2);
    dialog.Spalte1->setValue(2);

    haupt.Dok().Verlauf().setClean();
    dialog.OkButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
    EXPECT_EQ(skript->Texte(QStringLiteral("Information")), QStringList{QStringLiteral("1 Zeile ohne Zahl übersprungen: 4")});

    // Sorted by X, none excluded, named after the heading; the grid shows the same.
    const TDaten& daten = haupt.DatenObjekt();
    ASSERT_EQ(daten.Anzahl(), 2);
    const double x[] = {1.5, 3.5};
    const double y[] = {3, 7};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NAHE(daten.GetX(i), x[i]);
        EXPECT_NAHE(daten.GetY(i), y[i]);
        EXPECT_FALSE(daten.GetAusschluss(i));
    }
    EXPECT_EQ(daten.DimensionX, "Weg");
    EXPECT_EQ(daten.DimensionY, "Zeit");
    const Gittermodell& gitter = *haupt.Eingabeformular()->Modell();
    EXPECT_EQ(gitter.Text(0, Gittermodell::SpalteX), QStringLiteral("1,5"));
    EXPECT_EQ(gitter.Text(1, Gittermodell::SpalteX), QStringLiteral("3,5"));
    EXPECT_TRUE(haupt.Offen());
    EXPECT_TRUE(haupt.Aktion("Grafik1")->isEnabled());

    // Closing kept the choices.
    const IniBild ini = Einstellungen();
    EXPECT_EQ(ini.Lesen_Ganzzahl("CSVImport", "SektionVorhanden", 0), 1);
    EXPECT_EQ(ini.Lesen_Ganzzahl("Check", "WroteSuccesful", 0), 1);
    EXPECT_EQ(ini.Lesen("CSVImport", "Dateiname", ""), QFile::encodeName(pfad).toStdString());
    EXPECT_NAHE(ini.Lesen_Zahl("CSVImport", "startzeile", 0), 2);
    for (const char* schluessel : {"Feldtrenner", "Texttrenner", "Dezimaltrenner", "Spalte1", "Spalte2",
                                   "SpalteAusschluss", "XWerte", "YWerte"})
        EXPECT_TRUE(ini.Wert_Vorhanden("CSVImport", schluessel)) << schluessel;
}

TEST_F(CsvFenster, NeueDateiWaehltTrennerDezimalzeichenSpaltenUndStartzeileVor)
{
    struct Fall {
        const char* Name;
        std::string Text;
        int Feldtrenner, Dezimal, Startzeile, SpalteX, SpalteY;
        QStringList X, Y;
    };
    const Fall faelle[] = {
        {"Tabellenkalkulation", "Zeit;Temperatur\r\n0;20,5\r\n1,5;21,25\r\n", 2, 1, 2, 1, 2, {"0", "1,5"},
         {"20,5", "21,25"}},
        {"englisch", "time,temp\n0.5,20.5\n1.5,21.25\n", 1, 0, 2, 1, 2, {"0,5", "1,5"}, {"20,5", "21,25"}},
        {"Tabulator", "Probe\tx\ty\nA\t1.5\t2.5\nB\t2\t3.75\n", 0, 0, 2, 2, 3, {"1,5", "2"}, {"2,5", "3,75"}},
        {"Einheitenzeile", "Weg;Kraft\n[mm];[N]\n1;0,1\n2;0,2\n", 2, 1, 3, 1, 2, {"1", "2"}, {"0,1", "0,2"}},
    };
    TCSVImport& dialog = *haupt.CSVImport();
    haupt.Aktion("Import1")->trigger();
    for (const Fall& f : faelle) {
        // Choices left from before do not matter.
        dialog.Feldtrenner->SetItemIndex(3);
        dialog.Spalte2->setValue(7);
        Waehlen(dialog, *skript, Datei(QString::fromLatin1(f.Name) + QStringLiteral(".csv"), f.Text));
        EXPECT_EQ(dialog.Feldtrenner->ItemIndex(), f.Feldtrenner) << f.Name;
        EXPECT_EQ(dialog.Dezimaltrenner->ItemIndex(), f.Dezimal) << f.Name;
        EXPECT_EQ(dialog.startzeile->value(), f.Startzeile) << f.Name;
        EXPECT_EQ(dialog.Spalte1->value(), f.SpalteX) << f.Name;
        EXPECT_EQ(dialog.Spalte2->value(), f.SpalteY) << f.Name;
        EXPECT_EQ(Liste(dialog.XWerte), f.X) << f.Name;
        EXPECT_EQ(Liste(dialog.YWerte), f.Y) << f.Name;
    }
    // The file dialog offers every file besides CSV files, each pattern shown once.
    EXPECT_EQ(skript->LetzteWahl.Titel, QStringLiteral("CSV Datei wählen"));
    EXPECT_EQ(skript->LetzteWahl.Filter, QStringLiteral("CSV-Dateien (*.csv] (*.csv);;Alle Dateien (*) (*)"));
    EXPECT_TRUE(skript->LetzteWahl.Nur_Filternamen);

    // The user overrides the guess; the file is read so, not guessed again.
    QRadioButton* punkt = dialog.Dezimaltrenner->Knopf(0);
    QTest::mouseClick(punkt, Qt::LeftButton, {}, QPoint(8, punkt->height() / 2));
    Eintippen(dialog.startzeile, 4);
    EXPECT_EQ(Liste(dialog.XWerte), QStringList({"2"}));
    EXPECT_EQ(Liste(dialog.YWerte), QStringList({"2"}));
    EXPECT_EQ(dialog.Spalte2->value(), 2);
}

TEST_F(CsvFenster, OkFragtWennMehrAlsDieHaelfteKeineZahlenSind)
{
    TCSVImport& dialog = *haupt.CSVImport();
    haupt.Aktion("Import1")->trigger();
    // Half the lines without a number: imported without a question, the rest named after.
    Waehlen(dialog, *skript, Datei("halb.csv", "1;2\n2;3\nx;4\n4;y\n"));
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(skript->Texte(QStringLiteral("Frage")).isEmpty());
    EXPECT_EQ(skript->Texte(QStringLiteral("Information")),
              QStringList{QStringLiteral("2 Zeilen ohne Zahl übersprungen: 3, 4")});
    EXPECT_EQ(haupt.DatenObjekt().Anzahl(), 2);

    haupt.Dok().Verlauf().setClean();
    haupt.Aktion("Import1")->trigger();
    Waehlen(dialog, *skript, Datei("text.csv", "a;b;c\n1;x;2\n2;y;3\n3;4;5\n"));
    EXPECT_EQ(Liste(dialog.YWerte), QStringList({"2", "3", "5"}));
    Eintippen(dialog.Spalte2, 2);
    const QString frage = QStringLiteral(
        "Von 3 Zeilen haben 2 keine Zahl und werden übersprungen: 2, 3. Trotzdem übernehmen? [Ja/Nein]");

    // No: the dialog stays for other choices, the data set as it was.
    skript->Antworten.push_back(Rueckfragen::Antwort::Nein);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")), QStringList{frage});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(haupt.DatenObjekt().Anzahl(), 2);

    // Yes: what has numbers comes in; the lines were named in the question already.
    skript->Antworten.push_back(Rueckfragen::Antwort::Ja);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")), QStringList({frage, frage}));
    EXPECT_EQ(skript->Texte(QStringLiteral("Information")).size(), 1);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(haupt.DatenObjekt().Anzahl(), 1);
    EXPECT_NAHE(haupt.DatenObjekt().GetX(0), 3);
    EXPECT_NAHE(haupt.DatenObjekt().GetY(0), 4);
}

// Stopping a long reading leaves part of the file in the lists: OK says so and asks.
TEST_F(CsvFenster, AbgebrochenesLesenWirdNurAufNachfrageUebernommen)
{
    std::string text;
    constexpr int zeilen = 150000;
    for (int i = 0; i < zeilen; ++i)
        text += std::to_string(i) + ";2,5\n";
    const QString pfad = Datei("lang.csv", text);
    TCSVImport& dialog = *haupt.CSVImport();
    const int verzoegerung = std::exchange(Fortschrittsfenster::Verzoegerung, 0);
    haupt.Aktion("Import1")->trigger();

    // Abbrechen in the progress window as soon as it shows.
    QTimer abbrechen;
    abbrechen.setInterval(0);
    QObject::connect(&abbrechen, &QTimer::timeout, [&] {
        auto* fortschritt = dialog.findChild<QProgressDialog*>();
        if (fortschritt == nullptr || !fortschritt->isVisible())
            return;
        abbrechen.stop();
        QTest::mouseClick(fortschritt->findChild<QPushButton*>(), Qt::LeftButton);
    });
    abbrechen.start();
    Waehlen(dialog, *skript, pfad);
    Fortschrittsfenster::Verzoegerung = verzoegerung;
    EXPECT_FALSE(abbrechen.isActive()) << "the progress window was not shown";
    const auto gelesen = dialog.X().size();
    ASSERT_GT(gelesen, 0u);
    ASSERT_LT(gelesen, static_cast<std::size_t>(zeilen));

    skript->Antworten.push_back(Rueckfragen::Antwort::Nein);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")),
              QStringList{QStringLiteral("Das Lesen wurde abgebrochen: nur die ersten %1 Zeilen der Datei sind "
                                         "gelesen. Nur diese übernehmen? [Ja/Nein]")
                              .arg(gelesen)});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(haupt.DatenObjekt().Anzahl(), 0);

    // Read again to the end (a click on the dialog), OK imports all without a question.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(dialog.X().size(), static_cast<std::size_t>(zeilen));
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")).size(), 1);
    EXPECT_EQ(haupt.DatenObjekt().Anzahl(), zeilen);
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

    // An untitled document proposes no name; the filter offers every file as well.
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("aus.txt")));
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(skript->LetzteWahl.Filterindex, 6);
    EXPECT_EQ(skript->LetzteWahl.Dateiname, QString());
    EXPECT_TRUE(skript->LetzteWahl.Filter.endsWith(QStringLiteral(";;Kommaseperariert (*.csv);;Alle Dateien (*)")));
    // The program asks about the file it writes, so the dialog asks about none.
    EXPECT_TRUE(skript->LetzteWahl.Selbst_Ersetzen_Fragen);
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

    // "aus" and "aus.txt" both become aus.csv, which exists by now: the question names
    // that file; No writes nothing, Yes replaces it.
    const QString frage = QStringLiteral("Die Datei „aus.csv“ gibt es schon. Soll sie ersetzt werden ? [Ja/Nein]");
    for (const char* gewaehlt : {"aus.txt", "aus"}) {
        skript->Dateien.push_back(ordner.filePath(QLatin1String(gewaehlt)));
        skript->Antworten.push_back(Rueckfragen::Antwort::Nein);
        haupt.Aktion("Export1")->trigger();
        EXPECT_EQ(skript->Texte(QStringLiteral("Frage")).back(), frage) << gewaehlt;
        EXPECT_EQ(Datei_Lesen(pfad), "\"[cm]\";\"[m/s]\";\"Ausschluss\"\r\n1,5;2;0\r\n3;4,25;1\r\n") << gewaehlt;
    }
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("aus")));
    skript->Antworten.push_back(Rueckfragen::Antwort::Ja);
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(skript->LetzteWahl.Dateiname, ordner.filePath(QStringLiteral("aus.csv")));
    EXPECT_EQ(skript->Texte(QStringLiteral("Frage")), QStringList({frage, frage, frage}));
    EXPECT_EQ(Datei_Lesen(pfad), "[cm],[m/s],Ausschluss\r\n1.5,2,0\r\n3,4.25,1\r\n");

    // A document with a name proposes that name as a CSV file.
    haupt.Dok().Speichern(ordner.filePath(QStringLiteral("messung.tab")));
    skript->Dateien.push_back(std::nullopt);
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(skript->LetzteWahl.Dateiname, ordner.filePath(QStringLiteral("messung.csv")));

    // Cancelling the file dialog writes nothing.
    skript->Dateien.push_back(std::nullopt);
    Datei_Schreiben(pfad, "alt");
    haupt.Aktion("Export1")->trigger();
    EXPECT_EQ(Datei_Lesen(pfad), "alt");
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());
}

} // namespace
} // namespace fitwerk
