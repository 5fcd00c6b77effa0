#include "report/TAusgabeFormular.h"

#include "base/Datei.h"
#include "support/SkriptRueckfragen.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace fitwerk {
namespace {

TEST(TAusgabeFormular, ZeigtDieLetzteSeiteInIso8859_1)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("x.html"));
    const std::string datei = QFile::encodeName(pfad).toStdString();
    TAusgabeFormular formular;
    EXPECT_EQ(formular.windowTitle(), QStringLiteral("Ausgabe"));
    EXPECT_FALSE(formular.isVisible());

    Datei_Schreiben(datei, "<html><body><p>Erste Seite</p></body></html>\r\n");
    formular.Seite_Oeffnen(pfad);
    EXPECT_TRUE(formular.isVisible());
    EXPECT_TRUE(formular.WebBrowser1->toPlainText().contains(QStringLiteral("Erste Seite")));

    // "Größe" in ISO-8859-1: one byte per letter.
    Datei_Schreiben(datei, "<html><head><meta charset=\"ISO-8859-1\"></head><body><p>Gr\xf6\xdf"
                           "e</p></body></html>\r\n");
    formular.Seite_Oeffnen(pfad);
    EXPECT_EQ(formular.WebBrowser1->toPlainText().trimmed(), QStringLiteral("Größe"));
}

TEST(TAusgabeFormular, FehlendeSeiteIstEinFehlerUndZeigtNichts)
{
    TAusgabeFormular formular;
    EXPECT_THROW(formular.Seite_Oeffnen(QStringLiteral("/gibt/es/nicht/x.html")), EDateifehler);
    EXPECT_FALSE(formular.isVisible());
}

// A report page as the program writes it: ISO-8859-1, a heading, a table with an excluded
// point, a paragraph.
class Berichtsfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        Datei_Schreiben(Pfad("x.html").toStdString(),
                        "<html><head><meta charset=\"ISO-8859-1\"><title>Auswertung</title></head><body>\r\n"
                        "<h1>Messung Gr\xf6\xdf" "e</h1>\r\n"
                        "<table border=\"1\"><tr><th>Nr</th><th>[cm]</th><th>Ausschluss</th></tr>\r\n"
                        "<tr><td>1</td><td>1,5</td><td></td></tr>\r\n"
                        "<tr><td>2</td><td>3</td><td>&radic;</td></tr></table>\r\n"
                        "<p>Korrelation: 0,99</p>\r\n</body></html>\r\n");
        formular.Seite_Oeffnen(Pfad("x.html"));
        // Its keys work in the active window.
        ASSERT_TRUE(QTest::qWaitFor([this] { return formular.isActiveWindow(); }));
    }

    QString Pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }

    QTemporaryDir ordner;
    test::Skript skript;
    TAusgabeFormular formular;
};

TEST_F(Berichtsfenster, SpeichernAlsHtmlUndAlsText)
{
    // Ctrl+S with the HTML filter: the page as shown, estimates appended inside its body.
    formular.Anhaengen(QStringLiteral("<pre>X\tY\n2\t4</pre>"));
    skript->Dateien = {Pfad("bericht")};
    QTest::keyClick(formular.WebBrowser1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(skript->Texte(QStringLiteral("Speichern")).size(), 1);
    EXPECT_EQ(skript->LetzteWahl.Filter, QStringLiteral("HTML (*.html *.htm);;Texte (*.txt)"));
    const std::string html = Datei_Lesen(Pfad("bericht.html").toStdString());
    EXPECT_NE(html.find("Gr\xf6\xdf" "e"), std::string::npos);
    EXPECT_NE(html.find("&radic;"), std::string::npos);
    EXPECT_LT(html.find("2\t4</pre>"), html.find("</body>"));

    // The text filter: one line per table row, cells separated by tabs, Windows-1252, the
    // mark as "x".
    skript->Dateien = {Pfad("bericht.html")};
    skript->Filterwahl = {2};
    QTest::keyClick(formular.WebBrowser1, Qt::Key_S, Qt::ControlModifier);
    const std::string text = Datei_Lesen(Pfad("bericht.txt").toStdString());
    EXPECT_EQ(text, "Messung Gr\xf6\xdf" "e\r\n"
                    "Nr\t[cm]\tAusschluss\r\n"
                    "1\t1,5\t\r\n"
                    "2\t3\tx\r\n"
                    "\r\n"
                    "Korrelation: 0,99\r\n"
                    "X\tY\r\n"
                    "2\t4\r\n");
    // Cancelled: nothing more is written.
    skript->Dateien = {std::nullopt};
    QTest::keyClick(formular.WebBrowser1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 3);
}

// A shortened copy on screen: saving writes the page file with the appended fragments.
TEST_F(Berichtsfenster, GekuerzteAnzeigeSpeichertDieGanzeSeite)
{
    formular.Seite_Oeffnen(Pfad("x.html"), QStringLiteral("<html><body><p>Gek\u00fcrzt</p></body></html>"));
    formular.Anhaengen(QStringLiteral("<pre>Sch\u00e4tzwert</pre>"));
    EXPECT_EQ(formular.WebBrowser1->toPlainText(), QStringLiteral("Gekürzt\nSchätzwert"));
    skript->Dateien = {Pfad("ganz.html")};
    QTest::keyClick(formular.WebBrowser1, Qt::Key_S, Qt::ControlModifier);
    const std::string html = Datei_Lesen(Pfad("ganz.html").toStdString());
    EXPECT_EQ(html.find("Gek"), std::string::npos);
    EXPECT_NE(html.find("<p>Korrelation: 0,99</p>"), std::string::npos);
    EXPECT_LT(html.find("Sch\xe4tzwert</pre>"), html.find("</body>"));
}

TEST_F(Berichtsfenster, DruckenInEinePdfDatei)
{
    skript->Druckdateien = {Pfad("bericht.pdf")};
    QTest::keyClick(formular.WebBrowser1, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(skript->Texte(QStringLiteral("Drucken")), QStringList{QStringLiteral("Auswertung")});
    const std::string pdf = Datei_Lesen(Pfad("bericht.pdf").toStdString());
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 1000U);
    // Cancelled in the dialog: no file.
    skript->Druckdateien = {std::nullopt};
    formular.findChild<QAction*>(QStringLiteral("Drucken1"))->trigger();
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(Berichtsfenster, KopierenDieMarkierungOderDieGanzeSeite)
{
    QApplication::clipboard()->clear();
    formular.findChild<QAction*>(QStringLiteral("Kopieren1"))->trigger();
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    EXPECT_TRUE(daten->hasHtml());
    EXPECT_TRUE(daten->text().contains(QStringLiteral("2\t3\t√\n"))) << daten->text().toStdString();

    // With a selection, Ctrl+C copies just that.
    QTextCursor auswahl = formular.WebBrowser1->document()->find(QStringLiteral("Korrelation"));
    formular.WebBrowser1->setTextCursor(auswahl);
    QTest::keyClick(formular.WebBrowser1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Korrelation"));
}

} // namespace
} // namespace fitwerk
