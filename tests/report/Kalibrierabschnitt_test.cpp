#include "calibration/Kalibriertabelle.h"
#include "calibration/Kalibriertexte.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"
#include "report/TDatenAusgabe.h"
#include "support/Datensatz.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fitwerk {
namespace {

class Kalibrierbericht : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorher = Kalibriervorgaben();
        Kalibriervorgaben() = {0.05, 3, 1};
        // The fluorescence calibration of the core tests, with one excluded outlier.
        daten = test::Datensatz({{0, 2.1, false}, {2, 5.0, false}, {4, 9.0, false}, {5, 40, true}, {6, 12.6, false},
                                 {8, 17.3, false}, {10, 21.0, false}, {12, 24.7, false}});
        regression.Setdaten(daten.Feld());
        ausgabe.Daten = &daten;
        ausgabe.Regression = &regression;
        ausgabe.Formate = &formate;
        ausgabe.Format = &deutsch;
        ausgabe.Jahr = 2024;
    }
    void TearDown() override { Kalibriervorgaben() = vorher; }

    // The lines right after the statistics table up to the next heading or the foot:
    // the calibration section, if there is one.
    Zeilenliste Abschnitt(int modus)
    {
        EXPECT_EQ(regression.Set_Regression(modus), "");
        Zeilenliste seite = ausgabe.Seite();
        const auto statistik = std::find(seite.begin(), seite.end(), "<h2>Statistische Werte</h2>");
        const auto anfang = std::find(statistik, seite.end(), "</table>") + 1;
        if (anfang == seite.end() || *anfang != "<h2>Kalibrierung nach DIN 32645</h2>")
            return {};
        const auto ende = std::find_if(anfang + 1, seite.end() - 2,
                                       [](const std::string& zeile) { return zeile.rfind("<h2>", 0) == 0; });
        return {anfang, ende};
    }

    Kalibriereinstellungen vorher;
    Gebietsschema deutsch = Gebietsschema::Deutsch();
    Ausgabeformate formate = Ausgabeformate::Startwerte();
    TDaten daten;
    TRegression regression;
    TDatenAusgabe ausgabe;
};

TEST_F(Kalibrierbericht, NurWennAngehakt)
{
    EXPECT_TRUE(Abschnitt(L_Regression).empty());
    formate.Kalibrierung = true;
    const Zeilenliste z = Abschnitt(L_Regression);
    const Zeilenliste erwartet{
        "<h2>Kalibrierung nach DIN 32645</h2>",
        R"(<table border="1">)",
        "<tr>",
        "<th>Kenngr&ouml;&szlig;e</th><th>Symbol</th><th>Wert</th>",
        "</tr>",
        "<tr>",
        "<td>Signifikanzniveau:</td><td>&alpha;</td><td>0,05</td>",
        "</tr>",
        "<tr>",
        "<td>Kehrwert der relativen Ergebnisunsicherheit:</td><td>k</td><td>3</td>",
        "</tr>",
        "<tr>",
        "<td>Messungen der Analysenprobe:</td><td>m</td><td>1</td>",
        "</tr>",
        "<tr>",
        "<td>Anzahl der Kalibrierpunkte:</td><td>n</td><td>7</td>",
        "</tr>",
        "<tr>",
        "<td>Achsenabschnitt:</td><td>a</td><td>1,517857</td>",
        "</tr>",
        "<tr>",
        "<td>Steigung:</td><td>b</td><td>1,930357</td>",
        "</tr>",
        "<tr>",
        "<td>Reststandardabweichung:</td><td>s<sub>y</sub></td><td>0,432848</td>",
        "</tr>",
        "<tr>",
        "<td>Verfahrensstandardabweichung:</td><td>s<sub>x0</sub></td><td>0,224232</td>",
        "</tr>",
        "<tr>",
        "<td>Relative Verfahrensstandardabweichung (%):</td><td>V<sub>x0</sub></td><td>3,737199</td>",
        "</tr>",
        "<tr>",
        "<td>Kritischer Wert der Messgröße:</td><td>y<sub>k</sub></td><td>2,573297</td>",
        "</tr>",
        "<tr>",
        "<td>Nachweisgrenze:</td><td>x<sub>NG</sub></td><td>0,546759</td>",
        "</tr>",
        "<tr>",
        "<td>Erfassungsgrenze:</td><td>x<sub>EG</sub></td><td>1,093518</td>",
        "</tr>",
        "<tr>",
        "<td>Bestimmungsgrenze:</td><td>x<sub>BG</sub></td><td>1,962786</td>",
        "</tr>",
        "<tr>",
        "<td>Arbeitsbereich:</td><td></td><td>0,000 bis 12,000</td>",
        "</tr>",
        "</table>",
        "<p>Die Bestimmungsgrenze liegt im Arbeitsbereich.</p>",
        R"(<table border="1">)",
        "<tr>",
        "<th>Pr&uuml;fung</th><th>Pr&uuml;fwert PW</th><th>F (99 %)</th><th>Ergebnis</th>",
        "</tr>",
        "<tr>",
        "<td>Linearitätstest nach Mandel</td><td>1,561131</td><td>21,197690</td><td>Die Kalibrierfunktion ist "
        "linear.</td>",
        "</tr>",
        "<tr>",
        R"(<td>Varianzhomogenität</td><td colspan="3">Varianzhomogenität nicht prüfbar: am kleinsten und am )"
        "größten X-Wert sind je mindestens 2 Wiederholmessungen nötig.</td>",
        "</tr>",
        "</table>",
    };
    EXPECT_EQ(z, erwartet);
    // Everything in it lies in ISO-8859-1.
    for (const std::string& zeile : z)
        EXPECT_EQ(Seite_Kodieren({zeile}).find("&#"), std::string::npos) << zeile;
}

TEST_F(Kalibrierbericht, AndereModelleUndAblehnung)
{
    formate.Kalibrierung = true;
    EXPECT_EQ(Abschnitt(Q_Regression),
              (Zeilenliste{"<h2>Kalibrierung nach DIN 32645</h2>",
                           "<p>Die Kalibrierung nach DIN 32645 setzt die lineare Regression voraus.</p>"}));
    daten = test::Datensatz({{1, 1, false}, {2, 2, false}});
    regression.Setdaten(daten.Feld());
    EXPECT_EQ(Abschnitt(L_Regression),
              (Zeilenliste{"<h2>Kalibrierung nach DIN 32645</h2>",
                           "<p>Für eine Kalibrierung sind mindestens 3 nicht ausgeschlossene Messwerte nötig.</p>"}));
}

TEST_F(Kalibrierbericht, GewichtetNenntGewichtungUndStreuungDerGewichtseinheit)
{
    formate.Kalibrierung = true;
    Modellvorgaben v = regression.Vorgaben();
    v.Gewichte = Gewichtung::Y;
    regression.Vorgaben_Setzen(v);
    const Zeilenliste z = Abschnitt(L_Regression);
    const Kalibrierung k = Kalibrieren(regression);
    ASSERT_TRUE(k.Ok) << k.Meldung;
    const auto steht = [&z](const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); };
    EXPECT_TRUE(steht("<td>Gewichtung:</td><td></td><td>1/y</td>"));
    EXPECT_TRUE(steht("<td>Reststandardabweichung der Gewichtseinheit:</td><td>s<sub>w</sub></td><td>" +
                      Zahl2Text(k.S_w, formate.FormatStat, formate.DigitsStat, deutsch) + "</td>"));
    EXPECT_TRUE(steht("<td>Bestimmungsgrenze:</td><td>x<sub>BG</sub></td><td>" +
                      Zahl2Text(k.X_BG, formate.FormatStat, formate.DigitsStat, deutsch) + "</td>"));
    EXPECT_TRUE(steht(std::string("<p>") + Kalibriertext::Gewichtet + "</p>"));
    // Weighted by 1/y the limits differ from the unweighted ones.
    EXPECT_NE(k.X_BG, Kalibrieren(regression.Punkte(), Kalibriervorgaben()).X_BG);
}

} // namespace
} // namespace fitwerk
