// The document's ways in and out, tried as a user would: typing with real keys, closing
// the grid, opening, importing, saving, choosing models, undoing.
#include "app/Gittermodell.h"
#include "app/Programmstart.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "csv/TCSVImport.h"
#include "data/IniBild.h"
#include "report/Schaetzwertmodell.h"
#include "report/Zahlenstil.h"
#include "report/Tschaetzwerteingabe.h"
#include "settings/Pfadeingabe.h"
#include "support/Datensatz.h"
#include "support/Einstellungsordner.h"
#include "support/SkriptRueckfragen.h"
#include "support/Vergleich.h"
#include "support/Hauptfenstertest.h"
#include "uikit/Fortschrittsfenster.h"
#include "uikit/Speicherziel.h"

#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

using Antwort = Rueckfragen::Antwort;
using G = Gittermodell;

class Dokumentwege : public test::Hauptfenstertest {
protected:
    QMdiSubWindow& Gitterfenster() { return *qobject_cast<QMdiSubWindow*>(fenster.Eingabeformular()->parentWidget()); }
    QWidget* Knopf(const char* aktion) { return fenster.findChild<QToolBar*>()->widgetForAction(fenster.Aktion(aktion)); }

    void Zeilen_Tippen(std::initializer_list<std::pair<const char*, const char*>> zeilen)
    {
        int zeile = 0;
        for (const auto& [x, y] : zeilen) {
            Tastatur(zeile, G::SpalteX, QString::fromUtf8(x));
            Tastatur(zeile, G::SpalteY, QString::fromUtf8(y));
            ++zeile;
        }
    }

    // A measurement file with these points, title and units, and the stored mode.
    QString Messdatei(const QString& name, const Wertefeld& punkte, int art)
    {
        TDaten daten = test::Datensatz(punkte);
        daten.DimensionX = "Zeit [s]";
        daten.DimensionY = "Weg [m]";
        daten.Titel = "Fallversuch";
        const QString pfad = ordner.filePath(name);
        daten.SaveToFile(pfad.toStdString());
        IniBild bild = IniBild::Laden(pfad.toStdString());
        bild.Schreiben_Ganzzahl("Regression", "Art", art);
        bild.Speichern(pfad.toStdString());
        return pfad;
    }
};

// Closing the grid window with the × of the menu bar only hides it; "Werte eingeben"
// brings it back with everything typed, and saving still works.
TEST_F(Dokumentwege, GitterfensterSchliessenVerliertNichts)
{
    Zeilen_Tippen({{"1", "2"}, {"2", "4"}, {"3", "6,5"}});
    ASSERT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    QWidget* ecke = fenster.menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(ecke, nullptr) << "the maximised grid puts its buttons into the menu bar";
    QTest::mouseClick(ecke, Qt::LeftButton, {}, QPoint(ecke->width() - 6, ecke->height() / 2));
    EXPECT_FALSE(Gitterfenster().isVisible());

    QTest::mouseClick(Knopf("Werteeingeben1"), Qt::LeftButton);
    EXPECT_TRUE(Gitterfenster().isVisible());
    EXPECT_TRUE(Gitter().isVisible());
    EXPECT_EQ(Modell().Text(2, G::SpalteY), QStringLiteral("6,5"));
    skript_->Dateien.push_back(ordner.filePath(QStringLiteral("drei")));
    fenster.Aktion("Speichern1")->trigger();
    TDaten gelesen;
    gelesen.LoadfromFile(ordner.filePath(QStringLiteral("drei.tab")).toStdString());
    EXPECT_EQ(gelesen.Anzahl(), 3);
    EXPECT_TRUE(Texte("Fehler").isEmpty());
}

// "1.5" typed on a German keyboard is the number 1,5, as the measurement file reads it;
// text that is no number stays and is named; it is never saved.
TEST_F(Dokumentwege, PunktUndKommaUndKeineZahl)
{
    fenster.Dok().Modus_Setzen(Keine, 0);
    Zeilen_Tippen({{"1.5", "2"}, {"2,5", "3.25"}, {"abc", "4"}});
    ASSERT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    const Wertefeld& punkte = fenster.DatenObjekt().Feld();
    const auto bei = [&](double x) {
        return std::find_if(punkte.begin(), punkte.end(), [x](const Werttyp& w) { return w.X == x; });
    };
    ASSERT_NE(bei(1.5), punkte.end());
    ASSERT_NE(bei(2.5), punkte.end());
    EXPECT_NAHE(bei(2.5)->Y, 3.25);
    EXPECT_EQ(Modell().Text(2, G::SpalteX), QStringLiteral("abc"));
    EXPECT_EQ(fenster.Statuszeile(), QStringLiteral("Zeile 3: „abc“ ist keine Zahl."));

    // A model that faults on the text: named in the message, nothing changes.
    fenster.Aktion("Lineare")->trigger();
    EXPECT_EQ(Texte("Fehler").size(), 1);
    EXPECT_TRUE(Texte("Fehler").value(0).startsWith(QStringLiteral("Zeile 3: „abc“ ist keine Zahl.")))
        << Texte("Fehler").value(0).toStdString();

    // Saving is refused with the cell named: no NAN in the file, the changed mark stays.
    skript_->Dateien.push_back(ordner.filePath(QStringLiteral("gemischt.tab")));
    QTest::keyClick(&Gitter(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("gemischt.tab"))));
    EXPECT_TRUE(fenster.Offen());
    ASSERT_EQ(Texte("Fehler").size(), 2);
    EXPECT_TRUE(Texte("Fehler").value(1).contains(QStringLiteral("Zeile 3, Spalte X: „abc“ ist keine Zahl.")))
        << Texte("Fehler").value(1).toStdString();
    EXPECT_EQ(skript_->Dateien.size(), 1u) << "refused before the file dialog";

    // Mended, it saves; closing then asks nothing.
    Tastatur(2, G::SpalteX, QStringLiteral("3"));
    QTest::keyClick(&Gitter(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("gemischt.tab"))));
    EXPECT_FALSE(fenster.Offen());
    EXPECT_TRUE(fenster.close());
}

// A command takes over the value still being typed: Ctrl+O in an open cell editor asks
// the save question for it.
TEST_F(Dokumentwege, BefehlUebernimmtOffeneEingabe)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("a.tab"), {{1, 2}, {2, 4}, {3, 5}}, L_Regression));
    QLineEdit* editor = Tastatur(1, G::SpalteY, QStringLiteral("31,5"), false);
    ASSERT_NE(editor, nullptr);
    skript_->Antworten.push_back(Antwort::Nein);
    skript_->Dateien.push_back(std::nullopt);
    QTest::keyClick(editor, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Texte("Frage").size(), 1);
    EXPECT_TRUE(Texte("Frage").at(0).startsWith(QStringLiteral("Daten (") + ordner.filePath(QStringLiteral("a.tab"))));
    EXPECT_NAHE(fenster.DatenObjekt().GetY(1), 31.5);
}

// Typing points into an empty program opens the commands that need them at once.
TEST_F(Dokumentwege, BefehleFolgenDerEingabe)
{
    EXPECT_FALSE(fenster.Aktion("Speichern1")->isEnabled());
    Tastatur(0, G::SpalteX, QStringLiteral("1"));
    Tastatur(0, G::SpalteY, QStringLiteral("2"));
    EXPECT_TRUE(fenster.Aktion("Speichern1")->isEnabled());
    EXPECT_TRUE(fenster.Aktion("Export1")->isEnabled());
    EXPECT_TRUE(fenster.Aktion("Werteausschlieen1")->isEnabled());
    EXPECT_FALSE(fenster.Aktion("Grafik1")->isEnabled());
    Zeilen_Tippen({{"1", "2"}, {"2", "3"}});
    EXPECT_TRUE(fenster.Aktion("Grafik1")->isEnabled());
    EXPECT_TRUE(fenster.findChild<QMenu*>(QStringLiteral("Ausgabe1"))->isEnabled());
}

// The CSV import asks the save question and makes an untitled document: the next Save
// asks for a name instead of overwriting the measurement file opened before.
TEST_F(Dokumentwege, CsvImportFragtUndIstUnbenannt)
{
    const QString tab = Messdatei(QStringLiteral("alt.tab"), {{1, 2}, {2, 4}}, L_Regression);
    fenster.Datei_Oeffnen(tab);
    const std::string vorher = Datei_Lesen(tab.toStdString());
    Tastatur(0, G::SpalteY, QStringLiteral("3"));
    const QString csv = ordner.filePath(QStringLiteral("neu.csv"));
    Datei_Schreiben(csv.toStdString(), "x;y\n1;10\n2;20\n3;35\n");

    skript_->Antworten.push_back(Antwort::Nein);
    fenster.Aktion("Import1")->trigger();
    EXPECT_EQ(Texte("Frage").size(), 1);
    TCSVImport& dialog = *fenster.CSVImport();
    ASSERT_TRUE(dialog.isVisible());
    dialog.startzeile->setValue(2);
    dialog.Spalte1->setValue(1);
    dialog.Spalte2->setValue(2);
    dialog.Dateiname->SetPfad(csv);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);

    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    EXPECT_TRUE(fenster.Dateiname().isEmpty());
    EXPECT_TRUE(fenster.Offen());
    // The fit is that of the new data, not the old coefficients on them.
    EXPECT_NAHE(fenster.RegressionObjekt().B(), 12.5);
    EXPECT_TRUE(fenster.Statuszeile().contains(QStringLiteral("12,5")));
    skript_->Dateien.push_back(std::nullopt);
    fenster.Aktion("Speichern1")->trigger();
    EXPECT_EQ(Texte("Speichern").size(), 1);
    EXPECT_EQ(Datei_Lesen(tab.toStdString()), vorher);
}

// Save As and the CSV export write what the grid shows, a deleted row included.
TEST_F(Dokumentwege, ZeileLoeschenGehtInsSpeichernUndDieAnpassung)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("z.tab"), {{1, 1}, {2, 2}, {3, 3}, {4, 40}}, L_Regression));
    const double steigung = fenster.RegressionObjekt().B();
    Gitter().setCurrentIndex(Modell().index(3, G::SpalteX));
    fenster.Eingabeformular()->PopupMenu1()->findChild<QAction*>(QStringLiteral("ZeilenLoeschen"))->trigger();
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    EXPECT_NE(fenster.RegressionObjekt().B(), steigung);
    EXPECT_NAHE(fenster.RegressionObjekt().B(), 1.0);

    skript_->Dateien.push_back(ordner.filePath(QStringLiteral("kopie.tab")));
    fenster.Aktion("Speichernunter1")->trigger();
    skript_->Dateien.push_back(ordner.filePath(QStringLiteral("kopie.csv")));
    fenster.Aktion("Export1")->trigger();
    TDaten gelesen;
    gelesen.LoadfromFile(ordner.filePath(QStringLiteral("kopie.tab")).toStdString());
    EXPECT_EQ(gelesen.Anzahl(), 3);
    const std::string csv = Datei_Lesen(ordner.filePath(QStringLiteral("kopie.csv")).toStdString());
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
}

// The extension is forced without losing dots of the name, and a file that the forced name
// would replace is only replaced after asking.
TEST_F(Dokumentwege, ErzwungeneEndungFragtVorDemErsetzen)
{
    struct Fall {
        const char* Name;
        const char* Ergebnis;
    };
    for (const Fall f : {Fall{"/d/messung", "/d/messung.tab"}, Fall{"/d/messung.csv", "/d/messung.tab"},
                         Fall{"/d/Reihe 1.5 V", "/d/Reihe 1.5 V.tab"}, Fall{"/d/daten.", "/d/daten.tab"},
                         Fall{"/d.x/daten", "/d.x/daten.tab"}, Fall{"/d/a.b.txt", "/d/a.b.tab"}})
        EXPECT_EQ(Endung_Erzwingen(QString::fromUtf8(f.Name), QStringLiteral("tab")), QString::fromUtf8(f.Ergebnis));

    const QString bestehend = Messdatei(QStringLiteral("messung.tab"), {{1, 1}, {2, 2}}, L_Regression);
    const std::string vorher = Datei_Lesen(bestehend.toStdString());
    fenster.Dok().Aendern(QStringLiteral("Test"), test::Datensatz({{5, 5}, {6, 7}}));
    skript_->Dateien.push_back(ordner.filePath(QStringLiteral("messung")));
    skript_->Antworten.push_back(Antwort::Nein);
    fenster.Aktion("Speichernunter1")->trigger();
    EXPECT_EQ(Texte("Frage"),
              QStringList{QStringLiteral("Die Datei „messung.tab“ gibt es schon. Soll sie ersetzt werden ? [Ja/Nein]")});
    EXPECT_EQ(Datei_Lesen(bestehend.toStdString()), vorher);
    EXPECT_TRUE(fenster.Dateiname().isEmpty());
    EXPECT_EQ(skript_->LetzteWahl.Endung, QStringLiteral("tab"));

    skript_->Dateien.push_back(ordner.filePath(QStringLiteral("messung.csv")));
    skript_->Antworten.push_back(Antwort::Ja);
    fenster.Aktion("Speichernunter1")->trigger();
    EXPECT_EQ(fenster.Dateiname(), bestehend);
    EXPECT_NE(Datei_Lesen(bestehend.toStdString()), vorher);
}

// Open is all or nothing: a file that cannot be read leaves everything as it was; a file
// whose fit fails shows its own data, under its own name.
TEST_F(Dokumentwege, OeffnenGanzOderGarNicht)
{
    const QString gut = Messdatei(QStringLiteral("gut.tab"), {{1, 2}, {2, 4}, {3, 7}}, L_Regression);
    fenster.Datei_Oeffnen(gut);
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.tab"));
    Datei_Schreiben(kaputt.toStdString(), "[Daten]\r\nAnzahl=-5\r\n");
    fenster.Befehl([&] { fenster.Datei_Oeffnen(kaputt); });
    EXPECT_EQ(Texte("Fehler").size(), 1);
    EXPECT_EQ(fenster.Dateiname(), gut);
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    EXPECT_EQ(Modell().Text(2, G::SpalteY), QStringLiteral("7"));

    // Two distinct X for a quadratic fit: the data arrive in the grid whatever the fit says.
    const QString schief = Messdatei(QStringLiteral("schief.tab"), {{1, 5}, {1, 6}, {2, 8}}, Q_Regression);
    fenster.Befehl([&] { fenster.Datei_Oeffnen(schief); });
    EXPECT_EQ(fenster.Dateiname(), schief);
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    EXPECT_EQ(Modell().Text(2, G::SpalteY), QStringLiteral("8"));
    EXPECT_EQ(Modell().Zeilenzahl(), 5);
    EXPECT_FALSE(fenster.Offen());
}

// A large file is read with a progress window; its "Abbrechen" stops the reading and
// leaves the document, and the list of recent files, as they were.
TEST_F(Dokumentwege, GrosseDateiMitFortschrittUndAbbruch)
{
    const QString gut = Messdatei(QStringLiteral("gut.tab"), {{1, 2}, {2, 4}, {3, 7}}, L_Regression);
    fenster.Datei_Oeffnen(gut);
    Wertefeld viele;
    for (int i = 0; i < 100000; ++i)
        viele.push_back(Werttyp{i * 0.001, 2.5 * i + 0.125});
    const QString gross = Messdatei(QStringLiteral("gross.tab"), viele, L_Regression);
    ASSERT_GE(QFileInfo(gross).size(), 3 * Fortschrittsfenster::Ab_Dateigroesse);
    const int vorher = Fortschrittsfenster::Verzoegerung;
    Fortschrittsfenster::Verzoegerung = 0;
    const auto fortschritt = [] { return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()); };
    const auto zuletzt = [this] {
        QStringList namen;
        for (const QAction* a : fenster.findChild<QMenu*>(QStringLiteral("Datei1"))->actions())
            namen << a->text();
        return namen.join(QLatin1Char('|'));
    };

    QProgressDialog* gesehen = nullptr;
    QTimer::singleShot(0, [&] {
        if (QProgressDialog* d = fortschritt()) {
            gesehen = d;
            QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
        }
    });
    fenster.Befehl([&] { fenster.Datei_Oeffnen(gross); });
    ASSERT_NE(gesehen, nullptr);
    EXPECT_TRUE(Texte("Fehler").isEmpty());
    EXPECT_EQ(fenster.Dateiname(), gut);
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    EXPECT_FALSE(zuletzt().contains(QStringLiteral("gross.tab")));

    QString titel;
    QTimer::singleShot(0, [&] {
        if (QProgressDialog* d = fortschritt())
            titel = d->windowTitle() + QLatin1Char('|') + d->labelText();
    });
    fenster.Befehl([&] { fenster.Datei_Oeffnen(gross); });
    Fortschrittsfenster::Verzoegerung = vorher;
    EXPECT_EQ(titel, QStringLiteral("Öffnen|Die Datei „gross.tab“ wird gelesen …"));
    EXPECT_EQ(fenster.Dateiname(), gross);
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 100000);
    EXPECT_EQ(Modell().Text(99999, G::SpalteY), QStringLiteral("249997,625"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The measurement settings show the file's texts; OK keeps them; New starts afresh.
TEST_F(Dokumentwege, MessdatenFolgenDerDatei)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("m.tab"), {{1, 2}, {2, 4}}, L_Regression));
    Teinstellungsdialog_Messdaten& dialog = *fenster.Einstellungsdialog_Messdaten();
    EXPECT_EQ(dialog.Dimension_X->text(), QStringLiteral("Zeit [s]"));
    EXPECT_EQ(dialog.Ueberschrift->text(), QStringLiteral("Fallversuch"));
    fenster.Aktion("Einstellungen2")->trigger();
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(fenster.DatenObjekt().DimensionY, "Weg [m]");
    EXPECT_FALSE(fenster.Offen());

    fenster.Aktion("Neu1")->trigger();
    EXPECT_TRUE(fenster.Dateiname().isEmpty());
    EXPECT_EQ(dialog.Dimension_X->text(), QStringLiteral("[cm]"));
    EXPECT_EQ(dialog.Ueberschrift->text(), QStringLiteral("Messreihe"));
    EXPECT_TRUE(fenster.windowTitle().startsWith(QStringLiteral("Fitwerk[*]"))) << fenster.windowTitle().toStdString();
}

// Status line, estimates and grid follow every change at once.
TEST_F(Dokumentwege, AnsichtenFolgenJederAenderung)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("s.tab"), {{0, 1}, {1, 3}, {2, 5}}, L_Regression));
    EXPECT_EQ(fenster.Statuszeile(), QStringLiteral("Y = 1,000 + 2,000*x (R=1,0000)"));
    fenster.Aktion("Schaetzwerte_X")->trigger();
    Tschaetzwerteingabe& schaetzung = *fenster.SchaetzwertEingabe();
    schaetzung.Modell()->setData(schaetzung.Modell()->index(0, 0), QStringLiteral("3"));
    schaetzung.Form2Daten();
    EXPECT_EQ(schaetzung.Modell()->Zelle(2, 1), QStringLiteral("7"));

    Tastatur(2, G::SpalteY, QStringLiteral("9"));
    EXPECT_EQ(fenster.Statuszeile(), QStringLiteral("Y = 0,333 + 4,000*x (R=0,9608)"));
    EXPECT_EQ(schaetzung.Modell()->Zelle(2, 1),
              QString::fromStdString(Zahl2Text(fenster.RegressionObjekt().Funktion(3), 0, 0)));
    EXPECT_EQ(Modell().Text(2, G::SpalteF), QString::fromStdString(Zahl2Text(fenster.RegressionObjekt().Funktion(2),
                                                                             Zahlformate().FormatY, Zahlformate().DigitsY)));
}

// Choosing a model is a change of the document; a model that refuses the data changes nothing.
TEST_F(Dokumentwege, ModellwahlIstEineAenderung)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("w.tab"), {{0, 1}, {1, 3}, {2, 5}}, L_Regression));
    fenster.Aktion("Quadratische")->trigger();
    EXPECT_TRUE(fenster.Offen());
    EXPECT_TRUE(fenster.isWindowModified());
    skript_->Antworten.push_back(Antwort::Ja);
    EXPECT_TRUE(fenster.close());
    IniBild bild = IniBild::Laden(ordner.filePath(QStringLiteral("w.tab")).toStdString());
    EXPECT_EQ(bild.Lesen_Ganzzahl("Regression", "Art", 0), Q_Regression);

    fenster.Dok().Verlauf().setClean();
    fenster.Aktion("Logarithmische")->trigger(); // X = 0 refuses the logarithm
    EXPECT_EQ(Texte("Fehler").size(), 1);
    EXPECT_TRUE(fenster.Aktion("Quadratische")->isChecked());
    EXPECT_EQ(fenster.RegressionObjekt().Mode(), Q_Regression);
    EXPECT_FALSE(fenster.Offen());
}

// A file named on the command line or dropped on the window is opened; a CSV file goes
// to the import dialog.
TEST_F(Dokumentwege, DateiVonAussen)
{
    const QString tab = Messdatei(QStringLiteral("start.tab"), {{1, 2}, {2, 4}}, L_Regression);
    Befehlszeile_Oeffnen(fenster, {QStringLiteral("fitwerk"), tab});
    EXPECT_EQ(fenster.Dateiname(), tab);
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 2);

    const QString zweite = Messdatei(QStringLiteral("zweite.tab"), {{1, 2}, {2, 4}, {3, 3}}, L_Regression);
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(zweite)});
    QDragEnterEvent hinein(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fenster, &hinein);
    EXPECT_TRUE(hinein.isAccepted());
    QDropEvent fallen(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fenster, &fallen);
    EXPECT_EQ(fenster.Dateiname(), zweite);

    const QString csv = ordner.filePath(QStringLiteral("werte.csv"));
    Datei_Schreiben(csv.toStdString(), "1;2;3\n");
    Befehlszeile_Oeffnen(fenster, {QStringLiteral("fitwerk"), csv});
    EXPECT_TRUE(fenster.CSVImport()->isVisible());
    EXPECT_EQ(fenster.CSVImport()->Dateiname->Pfad(), csv);
    fenster.CSVImport()->reject();
}

// Every change through the document can be taken back and done again.
TEST_F(Dokumentwege, RueckgaengigUndWiederholen)
{
    fenster.Datei_Oeffnen(Messdatei(QStringLiteral("u.tab"), {{1, 2}, {2, 4}, {3, 6}}, L_Regression));
    Tastatur(1, G::SpalteY, QStringLiteral("5"));
    fenster.Aktion("Quadratische")->trigger();
    Gitter().setCurrentIndex(Modell().index(0, G::SpalteX));
    fenster.Eingabeformular()->PopupMenu1()->findChild<QAction*>(QStringLiteral("ZeilenLoeschen"))->trigger();
    ASSERT_EQ(fenster.DatenObjekt().Anzahl(), 2);
    EXPECT_EQ(fenster.Aktion("Rueckgaengig1")->text(), QStringLiteral("&Rückgängig: Zeile löschen"));

    QTest::keyClick(&Gitter(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 3);
    QTest::keyClick(&Gitter(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fenster.RegressionObjekt().Mode(), L_Regression);
    EXPECT_TRUE(fenster.Aktion("Lineare")->isChecked());
    QTest::keyClick(&Gitter(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NAHE(fenster.DatenObjekt().GetY(1), 4.0);
    EXPECT_EQ(Modell().Text(1, G::SpalteY), QStringLiteral("4"));
    EXPECT_FALSE(fenster.Offen()) << "back where the file was opened";
    EXPECT_FALSE(fenster.Aktion("Rueckgaengig1")->isEnabled());

    QTest::keyClick(&Gitter(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NAHE(fenster.DatenObjekt().GetY(1), 5.0);
    EXPECT_TRUE(fenster.Offen());
    EXPECT_EQ(fenster.Aktion("Schaetzwerte_Y")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
}

} // namespace
} // namespace fitwerk
