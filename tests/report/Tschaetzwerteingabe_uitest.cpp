#include "report/Tschaetzwerteingabe.h"

#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "report/Schaetzwertmodell.h"
#include "report/TAusgabeFormular.h"
#include "support/SkriptRueckfragen.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

class Schaetzfenster : public ::testing::Test {
protected:
    Schaetzfenster()
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        // Y = 1 + 2 X
        TDaten d;
        for (int i = 0; i < 3; ++i) {
            d.SetX(i, i);
            d.SetY(i, 1 + 2 * i);
        }
        d.DimensionX = "Strom";
        d.DimensionY = "Spannung";
        d.Titel = "Kennlinie";
        fenster.Dok().Aendern(QStringLiteral("Test"), std::move(d));
        fenster.Dok().Modus_Setzen(L_Regression, 0);
    }

    Tschaetzwerteingabe& Formular() { return *fenster.SchaetzwertEingabe(); }
    Schaetzwertmodell& Modell() { return *Formular().Modell(); }
    QString Zelle(int spalte, int zeile) { return Modell().Zelle(spalte, zeile); }
    // Types a text into column 1 of a grid row, as the in-place editor commits it.
    void Tippen(int zeile, const QString& text) { Modell().setData(Modell().index(zeile - 1, 0), text); }
    // Selects a cell by grid column and row, as a click does.
    void Waehlen(int spalte, int zeile) { Formular().Gitter()->setCurrentIndex(Modell().index(zeile - 1, spalte - 1)); }
    void Ausloesen(const char* name) { Formular().findChild<QAction*>(QString::fromLatin1(name))->trigger(); }

    test::Skript skript;
    Tanwendungsfenster fenster;
};

TEST_F(Schaetzfenster, BeideArtenUndKopf)
{
    EXPECT_EQ(Modell().Zeilen(), 3);
    EXPECT_EQ(Zelle(0, 0), QStringLiteral("Nummer:"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("F(X)")); // known Y until known X is chosen
    EXPECT_FALSE(Formular().X_Bereich);

    fenster.Aktion("Schaetzwerte_X")->trigger();
    EXPECT_TRUE(Formular().isVisible());
    EXPECT_TRUE(Formular().X_Bereich);
    EXPECT_EQ(Formular().windowTitle(), QStringLiteral("Schätzwerte bei bekanntem X"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("Strom"));
    Waehlen(1, 1);
    Tippen(1, QStringLiteral("3"));
    EXPECT_EQ(Zelle(2, 1), QStringLiteral("7"));
    // Selecting the row again writes the headers of the mode.
    Waehlen(1, 2);
    Waehlen(1, 1);
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("X:"));
    EXPECT_EQ(Zelle(2, 0), QStringLiteral("F(X)"));

    fenster.Aktion("Schaetzwerte_Y")->trigger();
    EXPECT_FALSE(Formular().X_Bereich);
    EXPECT_EQ(Formular().windowTitle(), QStringLiteral("Schätzwerte bei bekanntem Y"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("Spannung"));
    EXPECT_EQ(Zelle(1, 1), QStringLiteral("3")); // typed values stay
    Tippen(1, QStringLiteral("7"));
    EXPECT_EQ(Zelle(2, 1), QStringLiteral("3"));
    Waehlen(1, 2);
    Waehlen(1, 1);
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("F(X)"));
    EXPECT_EQ(Zelle(2, 0), QStringLiteral("X:"));
    EXPECT_EQ(Formular().Werte(), std::vector<double>{7});
}

TEST_F(Schaetzfenster, OhneAnpassungVerweigert)
{
    // Two points at one X: the commands are open, the fit is not.
    TDaten gleich = fenster.DatenObjekt();
    gleich.SetAnzahl(2);
    gleich.SetX(1, 0);
    fenster.Dok().Aendern(QStringLiteral("Test"), std::move(gleich));
    fenster.Aktion("Schaetzwerte_X")->trigger();
    EXPECT_EQ(skript->Texte(QStringLiteral("Fehler")),
              QStringList{QStringLiteral("Mindestens 2 nicht ausgeschlossene,\r\neindeutige Werte müssen vorliegen !")});
    EXPECT_FALSE(Formular().isVisible());
    // The window menu opens it all the same.
    fenster.Aktion("Schtzwerte1")->trigger();
    EXPECT_TRUE(Formular().isVisible());
}

TEST_F(Schaetzfenster, AuswahlUndBearbeitung)
{
    fenster.Aktion("Schaetzwerte_X")->trigger();
    // Selecting a cell of the last row appends an empty, numbered row.
    Waehlen(1, 2);
    EXPECT_EQ(Modell().Zeilen(), 4);
    EXPECT_EQ(Zelle(0, 3), QStringLiteral("3"));
    EXPECT_EQ(Formular().Index(), 2);

    // An estimate cannot be selected: the selection stays in column 1 of its row.
    Tippen(1, QStringLiteral("3"));
    EXPECT_EQ(Zelle(2, 1), QStringLiteral("7"));
    Waehlen(2, 1);
    EXPECT_EQ(Formular().Gitter()->currentIndex(), Modell().index(0, 0));
    EXPECT_FALSE(Modell().flags(Modell().index(0, 1)) & Qt::ItemIsSelectable);
    // Beside text that is no number column 2 can be selected.
    Tippen(2, QStringLiteral("abc"));
    Waehlen(2, 2);
    EXPECT_EQ(Formular().Gitter()->currentIndex(), Modell().index(1, 1));

    // A point is no decimal separator here: no estimate. The editor shows it with a comma,
    // and committed so it reads as 2,5.
    Tippen(2, QStringLiteral("2.5"));
    EXPECT_EQ(Zelle(2, 2), QString());
    EXPECT_EQ(Formular().Werte(), std::vector<double>{3});
    Waehlen(1, 2);
    Formular().Gitter()->edit(Modell().index(1, 0));
    auto* editor = Formular().Gitter()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("2,5"));
    Tippen(2, editor->text());
    EXPECT_EQ(Zelle(2, 2), QStringLiteral("6"));
    EXPECT_EQ(Formular().Werte(), (std::vector<double>{3, 2.5}));
}

TEST_F(Schaetzfenster, ZeilenLoeschenUndAllesLoeschen)
{
    // Before any cell was selected there is nothing to delete.
    Tippen(1, QStringLiteral("1"));
    Ausloesen("Zeilendel");
    EXPECT_EQ(Zelle(1, 1), QStringLiteral("1"));
    EXPECT_EQ(Modell().Zeilen(), 3);
    fenster.Aktion("Schaetzwerte_X")->trigger();

    Modell().Zeilen_Setzen(4);
    Tippen(2, QStringLiteral("2"));
    Tippen(3, QStringLiteral("3"));
    Waehlen(1, 2);
    EXPECT_EQ(Modell().Zeilen(), 4);
    Ausloesen("Zeilendel");
    EXPECT_EQ(Modell().Zeilen(), 3);
    EXPECT_EQ(Zelle(1, 1), QStringLiteral("1"));
    EXPECT_EQ(Zelle(1, 2), QStringLiteral("3"));
    EXPECT_EQ(Zelle(0, 2), QStringLiteral("2"));

    // The grid keeps one row to type into.
    Modell().Zeilen_Setzen(2);
    Waehlen(1, 1);
    Modell().Zeilen_Setzen(2);
    Ausloesen("Zeilendel2");
    EXPECT_EQ(Modell().Zeilen(), 2);
    EXPECT_EQ(Zelle(1, 1), QString());

    Modell().Zeilen_Setzen(6);
    Tippen(4, QStringLiteral("4"));
    Ausloesen("Lschen1");
    EXPECT_EQ(Modell().Zeilen(), 3);
    EXPECT_EQ(Zelle(0, 1), QStringLiteral("1"));
    EXPECT_EQ(Zelle(0, 2), QStringLiteral("2"));
    for (int zeile : {1, 2})
        for (int spalte : {1, 2})
            EXPECT_EQ(Zelle(spalte, zeile), QString());
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("X:"));

    const QList<QAction*> kontext = Formular().Kontextmenue()->actions();
    ASSERT_EQ(kontext.size(), 2);
    EXPECT_EQ(kontext[0]->text(), QStringLiteral("Zeile &löschen"));
    EXPECT_EQ(kontext[1]->text(), QStringLiteral("Alles löschen"));
}

TEST_F(Schaetzfenster, SpeichernHtmlUndAusgabe)
{
    QTemporaryDir ordner;
    fenster.Aktion("Schaetzwerte_X")->trigger();
    Modell().Zeilen_Setzen(4);
    Tippen(1, QStringLiteral("3"));
    Tippen(2, QStringLiteral("0,5"));
    Tippen(3, QStringLiteral("x"));

    skript->Dateien.push_back(ordner.filePath(QStringLiteral("schaetz")));
    Ausloesen("Speichern1");
    EXPECT_EQ(Datei_Lesen(ordner.filePath(QStringLiteral("schaetz.csv")).toStdString()),
              "X-Werte;Y-Werte\r\n3;7\r\n0,5;2\r\n");

    // "schaetz" again: the file written, schaetz.csv, exists; No leaves it as it is.
    Datei_Schreiben(ordner.filePath(QStringLiteral("schaetz.csv")).toStdString(), "alt");
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("schaetz")));
    skript->Antworten.push_back(Rueckfragen::Antwort::Nein);
    Ausloesen("Speichern1");
    ASSERT_EQ(skript->Texte(QStringLiteral("Frage")).size(), 1);
    EXPECT_TRUE(skript->Texte(QStringLiteral("Frage")).front().contains(QStringLiteral("schaetz.csv")));
    EXPECT_EQ(Datei_Lesen(ordner.filePath(QStringLiteral("schaetz.csv")).toStdString()), "alt");

    skript->Dateien.push_back(ordner.filePath(QStringLiteral("schaetz.htm")));
    Ausloesen("Alshtmlspeichern1");
    const std::string seite = Datei_Lesen(ordner.filePath(QStringLiteral("schaetz.htm")).toStdString());
    EXPECT_NE(seite.find("charset=iso-8859-1"), std::string::npos);
    EXPECT_NE(seite.find("<h2>Sch\xE4tzwerte X</h2>"), std::string::npos);
    EXPECT_NE(seite.find("<td align=\"right\">0,5</td>"), std::string::npos);

    skript->Dateien.push_back(std::nullopt);
    Ausloesen("Speichern1");
    EXPECT_TRUE(skript->Texte(QStringLiteral("Fehler")).isEmpty());

    Ausloesen("Anfiegen");
    Ausloesen("Anfiegen");
    TAusgabeFormular& ausgabe = *fenster.AusgabeFormular();
    EXPECT_TRUE(ausgabe.isVisible());
    const QString text = ausgabe.WebBrowser1->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Lineare Schätzwerte von Kennlinie"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nr:  X-WerteY-Werte\n-------------------\n    0    3  7\n    1  0,5  2")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Schätzwerte X")), 2);
    EXPECT_EQ(Formular().Zeilen().size(), 16U);
}

} // namespace
} // namespace fitwerk
