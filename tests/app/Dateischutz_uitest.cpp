// A user's files are never destroyed: files that are not measurement files are not opened,
// a save never writes what the grid does not hold as numbers, never replaces characters
// silently, and never overwrites what another program wrote meanwhile. Tried with real keys.
#include "app/Gittermodell.h"
#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "support/Hauptfenstertest.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <string>

namespace fitwerk {
namespace {

using Antwort = Rueckfragen::Antwort;
using G = Gittermodell;

class Dateischutz : public test::Hauptfenstertest {
protected:
    void Taste(Qt::Key taste) { QTest::keyClick(&Gitter(), taste, Qt::ControlModifier); }
    QString Pfad(const char* name) { return ordner.filePath(QString::fromUtf8(name)); }
    void Schreiben(const QString& pfad, const std::string& bytes) { Datei_Schreiben(pfad.toStdString(), bytes); }
    std::string Inhalt(const QString& pfad) { return Datei_Lesen(pfad.toStdString()); }
    // Opens the file with Ctrl+O and the open dialog.
    void Oeffnen(const QString& pfad)
    {
        skript_->Dateien.push_back(pfad);
        Taste(Qt::Key_O);
    }
    // Types the Y dimension into the measurement settings and confirms with OK.
    void Y_Dimension_Tippen(const QString& text)
    {
        Teinstellungsdialog_Messdaten& dialog = *fenster.Einstellungsdialog_Messdaten();
        fenster.Aktion("Einstellungen2")->trigger();
        dialog.Dimension_Y->selectAll();
        // Key by key with the character as its text: keyClicks would pass only Latin-1.
        for (const QChar zeichen : text)
            QTest::sendKeyEvent(QTest::Click, dialog.Dimension_Y, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    }
};

const std::string Drei_Punkte = "[Daten]\r\nAnzahl=3\r\nx0=1\r\ny0=2\r\na0=0\r\nx1=2\r\ny1=4\r\na1=0\r\nx2=3\r\ny2=6\r\n"
                                "a2=0\r\n\r\n[Einstellungen]\r\nTitel=Versuch\r\n\r\n";

// A picture, an empty file and a text without [Daten] are refused, named in the message;
// the document that was open stays, and so does the file.
TEST_F(Dateischutz, FremdeDateiWirdNichtGeoeffnet)
{
    const QString gut = Pfad("gut.tab");
    Schreiben(gut, Drei_Punkte);
    Oeffnen(gut);
    ASSERT_EQ(fenster.DatenObjekt().Anzahl(), 3);

    const std::pair<const char*, std::string> faelle[] = {
        {"bild.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)},
        {"leer.tab", ""},
        {"notiz.txt", "[Einstellungen]\r\nTitel=nur Text\r\n"},
    };
    for (const auto& [name, bytes] : faelle) {
        const QString pfad = Pfad(name);
        Schreiben(pfad, bytes);
        const auto fehler = Texte("Fehler").size();
        Oeffnen(pfad);
        ASSERT_EQ(Texte("Fehler").size(), fehler + 1) << name;
        const QString meldung = Texte("Fehler").last();
        EXPECT_TRUE(meldung.contains(pfad)) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QStringLiteral("keine Messdatei"))) << meldung.toStdString();
        EXPECT_EQ(fenster.Dateiname(), gut) << name;
        EXPECT_EQ(fenster.DatenObjekt().Anzahl(), 3) << name;
        EXPECT_EQ(Inhalt(pfad), bytes) << name;
    }
}

// Values that are no finite number and a count larger than the entries are told in one
// message when the file is opened; no point is NaN.
TEST_F(Dateischutz, UnlesbareWerteWerdenGemeldet)
{
    const QString pfad = Pfad("kaputt.tab");
    Schreiben(pfad, "[Daten]\r\nAnzahl=5\r\nx0=1\r\ny0=NAN\r\nx1=2\r\ny1=1E400\r\nx2=3\r\ny2=1.000,5\r\n");
    Oeffnen(pfad);
    ASSERT_EQ(Texte("Information").size(), 1);
    const QString text = Texte("Information").first();
    for (const char* teil : {"y0, y1, y2", "gibt 5 Meßwerte an", "nur 3 mit x- und y-Eintrag"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil << " in " << text.toStdString();
    ASSERT_EQ(fenster.DatenObjekt().Anzahl(), 5);
    for (const Werttyp& w : fenster.DatenObjekt().Feld())
        EXPECT_TRUE(std::isfinite(w.X) && std::isfinite(w.Y));
}

// The grid's rows as the user left them: a text in X, a row whose Y was cleared. The save
// is refused at the cell, the old file and the changed mark stay; mended, it goes through
// with every row.
TEST_F(Dateischutz, SpeichernVerweigertZellenOhneZahl)
{
    const QString pfad = Pfad("reihe.tab");
    Schreiben(pfad, Drei_Punkte);
    Oeffnen(pfad);
    Tastatur(3, G::SpalteX, QStringLiteral("abc"));
    Tastatur(3, G::SpalteY, QStringLiteral("2"));
    Taste(Qt::Key_S);
    ASSERT_EQ(Texte("Fehler").size(), 1);
    EXPECT_TRUE(Texte("Fehler").last().contains(QStringLiteral("Zeile 4, Spalte X: „abc“ ist keine Zahl.")))
        << Texte("Fehler").last().toStdString();
    EXPECT_EQ(Inhalt(pfad), Drei_Punkte);
    EXPECT_TRUE(fenster.Offen());

    Tastatur(3, G::SpalteX, QStringLiteral("7"));
    QTest::mouseClick(Gitter().viewport(), Qt::LeftButton, {}, Gitter().visualRect(Modell().index(2, G::SpalteY)).center());
    QTest::keyClick(&Gitter(), Qt::Key_Delete);
    Taste(Qt::Key_S);
    ASSERT_EQ(Texte("Fehler").size(), 2);
    EXPECT_TRUE(Texte("Fehler").last().contains(QStringLiteral("Zeile 3, Spalte Y: der Wert fehlt.")))
        << Texte("Fehler").last().toStdString();
    EXPECT_EQ(Inhalt(pfad), Drei_Punkte);

    Tastatur(2, G::SpalteY, QStringLiteral("6,5"));
    Taste(Qt::Key_S);
    EXPECT_EQ(Texte("Fehler").size(), 2);
    EXPECT_FALSE(fenster.Offen());
    TDaten gelesen;
    gelesen.LoadfromFile(pfad.toStdString());
    ASSERT_EQ(gelesen.Anzahl(), 4);
    EXPECT_EQ(gelesen.GetY(2), 6.5);
    EXPECT_EQ(gelesen.GetX(3), 7);
}

// A character Windows-1252 cannot hold is named before saving; No keeps the file, Yes
// saves with the stand-in. A file with a UTF-8 mark holds it without a question.
TEST_F(Dateischutz, ZeichenAusserhalbDerKodierung)
{
    const QString pfad = Pfad("widerstand.tab");
    Schreiben(pfad, Drei_Punkte);
    Oeffnen(pfad);
    Y_Dimension_Tippen(QStringLiteral("Widerstand [Ω]"));
    ASSERT_EQ(fenster.DatenObjekt().DimensionY, "Widerstand [Ω]");

    skript_->Antworten.push_back(Antwort::Nein);
    Taste(Qt::Key_S);
    ASSERT_EQ(Texte("Frage").size(), 1);
    EXPECT_TRUE(Texte("Frage").last().contains(QStringLiteral("Dimension Y „Widerstand [Ω]“: Ω")))
        << Texte("Frage").last().toStdString();
    EXPECT_EQ(Inhalt(pfad), Drei_Punkte);
    EXPECT_TRUE(fenster.Offen());

    skript_->Antworten.push_back(Antwort::Ja);
    Taste(Qt::Key_S);
    EXPECT_EQ(Texte("Frage").size(), 2);
    EXPECT_NE(Inhalt(pfad).find("Dimensiony=Widerstand [?]\r\n"), std::string::npos);
    EXPECT_FALSE(fenster.Offen());

    const QString utf8 = Pfad("utf8.tab");
    Schreiben(utf8, "\xEF\xBB\xBF" + Drei_Punkte);
    Oeffnen(utf8);
    Y_Dimension_Tippen(QStringLiteral("Widerstand [Ω]"));
    Taste(Qt::Key_S);
    EXPECT_EQ(Texte("Frage").size(), 2) << "no question for a file that holds every character";
    TDaten gelesen;
    gelesen.LoadfromFile(utf8.toStdString());
    EXPECT_EQ(gelesen.DimensionY, "Widerstand [Ω]");
}

// Another program wrote the file after it was opened: Save asks; No keeps the other
// program's file and the changed mark, Yes overwrites. After that save nothing is asked.
TEST_F(Dateischutz, AndererSchreiberWirdBemerkt)
{
    const QString pfad = Pfad("geteilt.tab");
    Schreiben(pfad, Drei_Punkte);
    Oeffnen(pfad);
    const std::string fremd = Drei_Punkte + "[Fremd]\r\nvon=anderem Programm\r\n\r\n";
    Schreiben(pfad, fremd);
    Tastatur(3, G::SpalteX, QStringLiteral("4"));
    Tastatur(3, G::SpalteY, QStringLiteral("8"));

    skript_->Antworten.push_back(Antwort::Nein);
    Taste(Qt::Key_S);
    ASSERT_EQ(Texte("Frage").size(), 1);
    EXPECT_TRUE(Texte("Frage").last().startsWith(
        QStringLiteral("Die Datei „%1“ wurde inzwischen von einem anderen Programm geändert.").arg(pfad)))
        << Texte("Frage").last().toStdString();
    EXPECT_EQ(Inhalt(pfad), fremd);
    EXPECT_TRUE(fenster.Offen());

    skript_->Antworten.push_back(Antwort::Ja);
    Taste(Qt::Key_S);
    EXPECT_EQ(Texte("Frage").size(), 2);
    EXPECT_NE(Inhalt(pfad).find("Anzahl=4\r\n"), std::string::npos);
    EXPECT_FALSE(fenster.Offen());

    // Same size, only a later modification time: still noticed.
    Tastatur(3, G::SpalteY, QStringLiteral("9"));
    struct stat info {};
    ASSERT_EQ(::stat(pfad.toLocal8Bit().constData(), &info), 0);
    const timespec zeiten[2] = {info.st_atim, {info.st_mtim.tv_sec + 5, info.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, pfad.toLocal8Bit().constData(), zeiten, 0), 0);
    skript_->Antworten.push_back(Antwort::Ja);
    Taste(Qt::Key_S);
    EXPECT_EQ(Texte("Frage").size(), 3);
    Tastatur(3, G::SpalteY, QStringLiteral("10"));
    Taste(Qt::Key_S);
    EXPECT_EQ(Texte("Frage").size(), 3) << "the program's own save is no other writer";
    EXPECT_FALSE(fenster.Offen());
}

} // namespace
} // namespace fitwerk
