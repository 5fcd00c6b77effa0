#include "report/TDatenAusgabe.h"

#include "app/Tanwendungsfenster.h"
#include "base/Datei.h"
#include "data/TDaten.h"
#include "document/Dokument.h"
#include "regression/TRegression.h"
#include "report/Schaetzwerte.h"
#include "report/Schaetzwertmodell.h"
#include "report/Statustext.h"
#include "report/Teinstellungsdialog_Ausgabe.h"
#include "report/Tschaetzwerteingabe.h"
#include "support/Einstellungsordner.h"
#include "support/Englisch.h"
#include "support/SkriptRueckfragen.h"
#include "calibration/Kalibrierintervalle.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace fitwerk {
namespace {

// The report of a small straight line with the calibration section, as the file holds it.
class Englischer_Bericht : public ::testing::Test {
protected:
    Englischer_Bericht()
    {
        const double x[] = {1, 2, 3, 4, 5}, y[] = {2.1, 3.9, 6.2, 7.8, 10.1};
        for (int i = 0; i < 5; ++i) {
            daten.SetX(i, x[i]);
            daten.SetY(i, y[i]);
        }
        daten.SetAusschluss(4, false);
        daten.Titel = "Probe";
        regression.Setdaten(daten.Feld());
        regression.Set_Regression(L_Regression);
        formate.Kalibrierung = true;
        ausgabe.Daten = &daten;
        ausgabe.Regression = &regression;
        ausgabe.Formate = &formate;
        ausgabe.Tag = 4;
        ausgabe.Monat = 12;
        ausgabe.Jahr = 2018;
        // The viewer's shortened copy adds the note that points to the menu.
        ausgabe.Tabellenzeilen = 2;
    }

    std::string Datei()
    {
        const std::string pfad = ordner.filePath(QStringLiteral("bericht.html")).toStdString();
        ausgabe.Seite_Schreiben(pfad);
        return Datei_Lesen(pfad);
    }

    QTemporaryDir ordner;
    TDaten daten;
    TRegression regression;
    Ausgabeformate formate = Ausgabeformate::Startwerte();
    TDatenAusgabe ausgabe;
};

TEST_F(Englischer_Bericht, ZeilenEnglischUndRichtigKodiert)
{
    const std::string deutsch = Datei();
    std::string englisch;
    {
        const test::Englische_Oberflaeche sprache;
        ASSERT_TRUE(sprache.Geladen);
        englisch = Datei();
    }
    // Back in German the page is the one it was.
    EXPECT_EQ(Datei(), deutsch);

    // ISO-8859-1 bytes: ² as one byte, characters beyond as numeric references.
    for (const char* text : {"<h2>Table of values</h2>", "<h2>Statistics</h2>", "<td>Number of data points:</td>",
                             "<td>Coefficient of determination R\xB2:</td>", "<td>Correlation coefficient R:</td>",
                             "<h2>Calibration (DIN 32645)</h2>", "<td>Working range:</td>", "<h2>Coefficients</h2>",
                             "<th>95 % confidence interval from</th><th>to</th>", "content=\"Probe, analyzed on ",
                             "&#8220;File &#8250; Save As&#8230;&#8221;"})
        EXPECT_NE(englisch.find(text), std::string::npos) << text;
    for (const char* text : {"Wertetabelle", "Statistische Werte", "Anzahl der", "ausgeschlossen", "Korrelations",
                             "Bestimmtheit", "Koeffizient", "Kalibrierung", "Kenngr", "Signifikanzniveau",
                             "<td>Arbeitsbereich", " bis ", "Auswertung", "Ausschluss", "Datei", "Pr&uuml;f", "Wert<"})
        EXPECT_EQ(englisch.find(text), std::string::npos) << text;
    EXPECT_NE(deutsch.find("<h2>Wertetabelle</h2>"), std::string::npos);
}

TEST_F(Englischer_Bericht, StatuszeileUndSchaetzwerte)
{
    const test::Englische_Oberflaeche sprache;
    const Zeilenliste block = Schaetzwerte_Block(regression, {2.5}, true, "Probe");
    EXPECT_EQ(block.at(2), "Estimates from X");
    EXPECT_EQ(block.at(4).substr(0, 5), "No:  ");
    EXPECT_NE(block.at(4).find("X values"), std::string::npos);
    // What scripts read stays German.
    EXPECT_EQ(Schaetzwerte_Csv({{"1", "2"}}, ";"), "X-Werte;Y-Werte\r\n1;2\r\n");
    EXPECT_EQ(Kennzahl_Text(std::nan(""), 4), "undefined");
}

// The estimate window and the output settings dialog without a German word.
TEST(Englische_Fenster, SchaetzwerteUndAusgabedialog)
{
    const test::Einstellungsordner einstellungen;
    const test::Englische_Oberflaeche sprache;
    test::Skript skript;
    Tanwendungsfenster fenster;
    TDaten d;
    for (int i = 0; i < 3; ++i) {
        d.SetX(i, i);
        d.SetY(i, 1 + 2 * i);
    }
    fenster.Dok().Aendern(QStringLiteral("Test"), std::move(d));
    fenster.Dok().Modus_Setzen(L_Regression, 0);
    QStringList texte;
    // The intervals below the estimates are the calibration's own widget, checked with it.
    const auto eigen = [](const QObject* o) {
        for (; o != nullptr; o = o->parent())
            if (dynamic_cast<const Kalibrierintervalle*>(o) != nullptr)
                return false;
        return true;
    };
    const auto sammeln = [&](const QWidget& w) {
        texte << w.windowTitle();
        for (const QAction* a : w.findChildren<QAction*>())
            texte << a->text();
        for (const QMenu* m : w.findChildren<QMenu*>())
            texte << m->title();
        for (const QLabel* l : w.findChildren<QLabel*>())
            if (eigen(l))
                texte << l->text();
        for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (eigen(b))
                texte << b->text();
        for (const QGroupBox* g : w.findChildren<QGroupBox*>())
            if (eigen(g))
                texte << g->title() << g->toolTip();
        for (const QComboBox* c : w.findChildren<QComboBox*>())
            for (int i = 0; i < c->count() && eigen(c); ++i)
                texte << c->itemText(i);
    };
    Tschaetzwerteingabe& schaetzung = *fenster.SchaetzwertEingabe();
    fenster.Aktion("Schaetzwerte_X")->trigger();
    sammeln(schaetzung);
    texte << schaetzung.Modell()->Zelle(0, 0);
    EXPECT_EQ(schaetzung.windowTitle(), QStringLiteral("Estimates for Known X"));
    Teinstellungsdialog_Ausgabe dialog(fenster);
    sammeln(dialog);
    EXPECT_GT(texte.size(), 20);
    for (const QString& text : texte)
        EXPECT_FALSE(test::Sieht_Deutsch_Aus(text)) << text.toStdString();
}

} // namespace
} // namespace fitwerk
