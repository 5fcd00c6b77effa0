#include "report/Tschaetzwerteingabe.h"

#include "app/Tanwendungsfenster.h"
#include "app/Teingabeformular.h"
#include "app/Teinstellungsdialog_Messdaten.h"
#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "report/Schaetzwertmodell.h"
#include "report/TAusgabeFormular.h"
#include "support/SkriptRueckfragen.h"
#include "uikit/Zellen.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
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
    QTemporaryDir ordner;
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

    // As in the data grid, a point reads as a decimal separator too.
    Tippen(2, QStringLiteral("2.5"));
    EXPECT_EQ(Zelle(2, 2), QStringLiteral("6"));
    EXPECT_EQ(Formular().Werte(), (std::vector<double>{3, 2.5}));
}

// Typed through the grid's editor: a value that is no number takes its estimate away and
// is marked; the editor still open counts when a command runs.
TEST_F(Schaetzfenster, EingabeUeberDenEditor)
{
    fenster.Aktion("Schaetzwerte_X")->trigger();
    QTableView& gitter = *Formular().Gitter();
    const auto tippen = [&](int zeile, const QString& text, bool bestaetigen) {
        gitter.setCurrentIndex(Modell().index(zeile - 1, 0));
        QTest::keyClick(&gitter, Qt::Key_F2);
        // Closed editors linger hidden until deleted: the one shown is the one open.
        auto* editor = qobject_cast<QLineEdit*>(Offener_Editor(gitter));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        if (bestaetigen) {
            QTest::keyClick(editor, Qt::Key_Return);
            // The delegate commits a Return on its next turn.
            QApplication::processEvents();
        }
    };
    const auto markiert = [&](int zeile) {
        return Modell().data(Modell().index(zeile - 1, 0), Qt::BackgroundRole).value<QColor>() == Fehlerfarbe();
    };
    struct Fall {
        const char* Text;
        const char* Schaetzung;
        bool Markiert;
    };
    const Fall faelle[] = {
        {"10.5", "22", false}, {"abc", "", true}, {"10,5", "22", false}, {"1e3", "2001", false},
        {"nan", "", true},     {"", "", false},
    };
    for (const Fall& f : faelle) {
        tippen(1, QString::fromUtf8(f.Text), true);
        EXPECT_EQ(Zelle(2, 1), QString::fromUtf8(f.Schaetzung)) << f.Text;
        EXPECT_EQ(markiert(1), f.Markiert) << f.Text;
    }
    EXPECT_TRUE(Modell().data(Modell().index(0, 0), Qt::ToolTipRole).isNull());
    tippen(1, QStringLiteral("<b>x</b>"), true);
    // The tip names the text as typed, not as rich text.
    EXPECT_TRUE(Modell().data(Modell().index(0, 0), Qt::ToolTipRole).toString().contains(QStringLiteral("&lt;b&gt;x")));

    // Typed, not yet committed: the command reads it all the same.
    tippen(1, QStringLiteral("4"), false);
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("offen.csv")));
    Ausloesen("Speichern1");
    EXPECT_EQ(Datei_Lesen(ordner.filePath(QStringLiteral("offen.csv")).toStdString()), "X-Werte;Y-Werte\r\n4;9\r\n");
    EXPECT_EQ(Zelle(2, 1), QStringLiteral("9"));
    EXPECT_EQ(Offener_Editor(gitter), nullptr);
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

    // No report open: the blocks go below a fresh one, never in its place.
    TAusgabeFormular& ausgabe = *fenster.AusgabeFormular();
    ASSERT_FALSE(ausgabe.Seite_Da());
    Ausloesen("Anfiegen");
    Ausloesen("Anfiegen");
    EXPECT_TRUE(ausgabe.isVisible());
    const QString text = ausgabe.WebBrowser1->toPlainText();
    const qsizetype block = text.indexOf(QStringLiteral("Lineare Schätzwerte von Kennlinie"));
    EXPECT_GT(block, text.indexOf(QStringLiteral("Statistische Werte"))) << text.toStdString();
    EXPECT_GE(text.indexOf(QStringLiteral("Statistische Werte")), 0);
    const QString spalten = QStringLiteral("Nr:    X-Werte  Y-Werte\n-----------------------\n"
                                           "    0        3        7\n    1      0,5        2");
    EXPECT_TRUE(text.contains(spalten)) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Schätzwerte X")), 2);
    EXPECT_EQ(Formular().Zeilen().size(), 16U);

    // Saved, the page holds the report and the blocks as preformatted text.
    skript->Dateien.push_back(ordner.filePath(QStringLiteral("seite.html")));
    ASSERT_TRUE(QTest::qWaitFor([&ausgabe] { return ausgabe.isActiveWindow(); }));
    QTest::keyClick(ausgabe.WebBrowser1, Qt::Key_S, Qt::ControlModifier);
    const std::string seite_mit = Datei_Lesen(ordner.filePath(QStringLiteral("seite.html")).toStdString());
    EXPECT_NE(seite_mit.find("<pre>Lineare Sch\xE4tzwerte"), std::string::npos);
    EXPECT_NE(seite_mit.find("Nr:    X-Werte  Y-Werte\n"), std::string::npos);
    EXPECT_LT(seite_mit.find("Statistische Werte"), seite_mit.find("<pre>"));
}

} // namespace
} // namespace fitwerk
