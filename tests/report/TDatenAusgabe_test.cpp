#include "report/TDatenAusgabe.h"

#include "base/Datei.h"
#include "base/Gleitkomma.h"
#include "base/Textkodierung.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <unistd.h>

namespace fitwerk {
namespace {

Zeilenliste Zeilen_Lesen(const std::string& pfad)
{
    Zeilenliste zeilen;
    const std::string text = Datei_Lesen(pfad);
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
        zeilen.push_back(text.substr(anfang, ende - anfang));
    return zeilen;
}

// UTF-8 text of Latin-1 characters as ISO-8859-1 bytes.
std::string Latin1(const std::string& utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC2 || c == 0xC3)
            bytes += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        else
            bytes += utf8[i];
    }
    return bytes;
}

struct Punkt {
    double X, Y;
    bool Ausschluss;
};

class Bericht : public ::testing::Test {
protected:
    void Daten_Setzen(std::initializer_list<Punkt> punkte, int modus)
    {
        daten.Clear();
        int i = 0;
        for (const Punkt& p : punkte) {
            daten.SetX(i, p.X);
            daten.SetY(i, p.Y);
            daten.SetAusschluss(i++, p.Ausschluss);
        }
        regression.Setdaten(daten.Feld());
        meldung = regression.Set_Regression(modus);
    }

    void SetUp() override
    {
        ausgabe.Daten = &daten;
        ausgabe.Regression = &regression;
        ausgabe.Formate = &formate;
        ausgabe.Format = &deutsch;
        ausgabe.Tag = 4;
        ausgabe.Monat = 12;
        ausgabe.Jahr = 2018;
    }

    Gebietsschema deutsch = Gebietsschema::Deutsch();
    Ausgabeformate formate = Ausgabeformate::Startwerte();
    TDaten daten;
    TRegression regression;
    TDatenAusgabe ausgabe;
    std::string meldung;
};

// Four points, the third excluded, fitted linearly.
void Lineare_Messreihe(TDaten& daten)
{
    daten.Titel = "Fahrt ä <1> & €";
    daten.DimensionX = "Zeit [s]";
    daten.DimensionY = "Weg \"m\"";
}

TEST_F(Bericht, Vollstaendige_Seite_wie_die_Vorlage)
{
    Lineare_Messreihe(daten);
    Daten_Setzen({{0.5, 1.2, false}, {1, 2.3, false}, {2, 9.9, true}, {4, 8.1, false}}, L_Regression);
    ASSERT_EQ(meldung, "");

    const Zeilenliste seite = ausgabe.Seite();
    const Zeilenliste vorlage = Zeilen_Lesen(FITWERK_TESTDATEN "/bericht_linear.html");
    ASSERT_EQ(seite.size(), vorlage.size());
    for (std::size_t i = 0; i < seite.size(); ++i)
        EXPECT_EQ(seite[i], vorlage[i]) << "Zeile " << i + 1;
    EXPECT_EQ(seite[11].size(), 365u); // the style line

    // The written form: CR LF after every line, ISO-8859-1, no byte-order mark.
    const std::string bytes = Seite_Kodieren(seite);
    std::string erwartet;
    for (const std::string& zeile : vorlage)
        erwartet += Latin1(zeile) + "\r\n";
    EXPECT_EQ(bytes, erwartet);
    EXPECT_TRUE(bytes.starts_with("<!doctype"));
    EXPECT_TRUE(bytes.ends_with("</html>\r\n"));
    EXPECT_NE(bytes.find("<title>Fahrt \xE4 &lt;1&gt; &amp; &#8364;</title>\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Bestimmtheitma\xDF R\xB2:"), std::string::npos);
}

TEST_F(Bericht, Zeilen_je_Modell)
{
    // The linear model has one row more than the classic layout: "Reststandardabweichung:"
    // beside the standard error of A; the transformed models add their R² in Y. A least-squares model adds its coefficient table:
    // heading, the line a transformed model's coefficients belong to, table, header row,
    // one row per coefficient.
    const struct {
        int Modus;
        int Zeilen;      // statistics rows
        int Koeffizienten; // lines of the coefficient table
    } faelle[] = {
        {Keine, 10, 0},         {L_Regression, 16, 1 + 1 + 3 + 3 * 2 + 1}, {Ln_Regression, 11, 13},
        {E_Regression, 11, 13}, {I_Regression, 11, 13},                     {Q_Regression, 11, 1 + 1 + 3 + 3 * 3 + 1},
        {Spline_Regression, 10, 0}, {NewtonInterpolynome, 10, 0},
    };
    for (const auto& f : faelle) {
        Daten_Setzen({{1, 2, false}, {2, 3.9, false}, {3, 6.2, false}, {4, 7.8, false}, {5, 10.1, true}}, f.Modus);
        ASSERT_EQ(meldung, "") << f.Modus;
        const Zeilenliste seite = ausgabe.Seite();
        EXPECT_EQ(seite.size(),
                  static_cast<std::size_t>(14 + 9 + 7 * 5 + 1 + 2 + 3 * f.Zeilen + 1 + f.Koeffizienten + 2))
            << f.Modus;

        const auto zeile = [&](const std::string& anfang) {
            return std::find_if(seite.begin(), seite.end(), [&](const std::string& z) { return z.starts_with(anfang); });
        };
        const bool quadratisch = f.Modus == Q_Regression, linear = f.Modus == L_Regression;
        EXPECT_EQ(zeile("<td>mit C:") != seite.end(), quadratisch) << f.Modus;
        if (quadratisch) {
            EXPECT_EQ(zeile("<td>mit C:") - zeile("<td>mit B:"), 3);
        }
        EXPECT_EQ(zeile("<td>Varianz:") != seite.end(), linear) << f.Modus;
        if (linear) {
            EXPECT_EQ(zeile("<td>mit Y=0:") - zeile("<td>Bestimmtheitma"), 3);
            EXPECT_EQ(zeile("<td>Varianz:") - zeile("<td>mit Y=0:"), 15);
            EXPECT_EQ(zeile("<td>Reststandardabweichung:") - zeile("<td>Standardabweichung A:"), 3);
        }
    }
}

// A weighted fit adds three rows after the model's figures (the weighting, χ², reduced χ²)
// and, weighted by 1/u², the way its band finds u at a new X; spline names the weighting as
// not applied.
TEST_F(Bericht, Gewichtete_Anpassung)
{
    Modellvorgaben v;
    v.Gewichte = Gewichtung::U2;
    regression.Vorgaben_Setzen(v);
    daten.Clear();
    const double u[] = {0.1, 0.2, 0.4, 0.8};
    for (int i = 0; i < 4; ++i)
        daten.SetPunkt(i, Werttyp{i + 1.0, 2.0 * i + 1 + 0.1 * (i % 2), false, u[i]});
    regression.Setdaten(daten.Feld());
    ASSERT_EQ(regression.Set_Regression(L_Regression), "");
    const Zeilenliste seite = ausgabe.Seite();
    const auto zeile = [&](const std::string& anfang) {
        return std::find_if(seite.begin(), seite.end(), [&](const std::string& z) { return z.starts_with(anfang); });
    };
    ASSERT_NE(zeile("<td>Gewichtung:</td><td>1/u²</td>"), seite.end());
    EXPECT_EQ(zeile("<td>&#967;²:") - zeile("<td>Gewichtung:"), 3);
    EXPECT_EQ(zeile("<td>reduziertes &#967;²:") - zeile("<td>&#967;²:"), 3);
    EXPECT_NE(zeile("<p>Vorhersageband bei Gewichtung 1/u²: die Unsicherheit u an einem neuen X ist linear"),
              seite.end());

    ASSERT_EQ(regression.Set_Regression(Spline_Regression), "");
    const Zeilenliste spline = ausgabe.Seite();
    EXPECT_NE(std::find(spline.begin(), spline.end(),
                        "<td>Gewichtung:</td><td>1/u² (nicht angewandt: dieses Modell wird ungewichtet angepasst)</td>"),
              spline.end());
    EXPECT_EQ(std::find_if(spline.begin(), spline.end(), [](const std::string& z) { return z.find("&#967;") != std::string::npos; }),
              spline.end());
}

// The viewer's copy of a long page: the first rows, then a note of how many there are;
// a table no longer than the limit stays as it is.
TEST_F(Bericht, Gekuerzte_Tabelle_nennt_die_Zahl_der_Zeilen)
{
    Daten_Setzen({{1, 2, false}, {2, 3.9, false}, {3, 6.2, true}, {4, 7.8, false}}, L_Regression);
    const Zeilenliste ganz = ausgabe.Seite();
    ausgabe.Tabellenzeilen = 4;
    EXPECT_EQ(ausgabe.Seite(), ganz);

    ausgabe.Tabellenzeilen = 2;
    const Zeilenliste kurz = ausgabe.Seite();
    ASSERT_EQ(kurz.size(), ganz.size() - 2 * 7 + 1);
    const auto ende = std::find(kurz.begin(), kurz.end(), "</table>");
    ASSERT_NE(ende, kurz.end());
    EXPECT_TRUE(std::equal(kurz.begin(), ende, ganz.begin()));
    EXPECT_EQ(*(ende - 7), "<tr>");
    EXPECT_EQ(*(ende - 6), R"(<td align="right">2</td>)");
    EXPECT_EQ(*(ende + 1), "<p><i>Angezeigt sind die ersten 2 von 4 Zeilen der Wertetabelle. Die vollständige "
                           "Auswertung schreibt „Datei › Speichern unter…“.</i></p>");
    EXPECT_TRUE(std::equal(ende + 2, kurz.end(), ganz.end() - (kurz.end() - (ende + 2))));
}

TEST_F(Bericht, Leere_Datenmenge_gibt_nur_den_Tabellenkopf)
{
    Zeilenliste text{"bleibt"};
    ausgabe.WerteTabelle(text);
    const Zeilenliste erwartet{"bleibt", "<h2>Wertetabelle</h2>", R"(<table border="1">)", "<tr>",
                               R"(<th border="1">Nr</th>)", "<th>X</th>", "<th>Y</th>", "<th>Ausschluss</th>",
                               "<th>Keine Auswertung</th>", "</tr>", "</table>"};
    EXPECT_EQ(text, erwartet);
    ausgabe.Prepare(text); // empties the list first
    EXPECT_EQ(text.size(), 14u);
}

TEST_F(Bericht, Gebietsschema_bestimmt_Datum_und_Zahlen)
{
    daten.Titel = "Reihe A, Teil 2";
    Daten_Setzen({{1, 1.2, false}, {2, -2.5, false}}, L_Regression);
    formate.FormatY = Waehrung;
    formate.DigitsY = 2;

    Zeilenliste seite = ausgabe.Seite();
    EXPECT_EQ(seite[5], R"(<meta name="description" content="Reihe A, Teil 2, Auswertung vom 04.12.2018">)");
    EXPECT_EQ(seite[24 + 2], R"(<td align="right">1,20 €</td>)");
    EXPECT_NE(Seite_Kodieren(seite).find("<td align=\"right\">-2,50 &#8364;</td>\r\n"), std::string::npos);

    const Gebietsschema englisch = Gebietsschema::Englisch();
    ausgabe.Format = &englisch;
    seite = ausgabe.Seite();
    EXPECT_EQ(seite[5], R"(<meta name="description" content="Reihe A, Teil 2, Auswertung vom 12/4/2018">)");
    EXPECT_EQ(seite[24 + 1], R"(<td align="right">1.000</td>)");
    EXPECT_EQ(seite[24 + 2], R"(<td align="right">$1.20</td>)");
    EXPECT_NE(std::find(seite.begin(), seite.end(), "<td>Korrelationsoeffizient R:</td><td>-1.0000</td>"), seite.end());

    ausgabe.Jahr = 0; // today
    seite = ausgabe.Seite();
    EXPECT_TRUE(std::regex_search(seite[5], std::regex(R"(Auswertung vom \d{1,2}/\d{1,2}/20\d\d">$)"))) << seite[5];
}

// Two points leave the scatter undefined: a dash, not 0. Constant Y leave R undefined.
// The transformed models show R² in Y beside the R² of their straight line.
TEST_F(Bericht, Unbestimmte_Werte_und_R2_in_Y)
{
    const auto hat = [](const Zeilenliste& seite, const std::string& zeile) {
        return std::find(seite.begin(), seite.end(), zeile) != seite.end();
    };
    Daten_Setzen({{1, 1, false}, {3, 5, false}}, L_Regression);
    Zeilenliste seite = ausgabe.Seite();
    for (const char* name : {"Standardabweichung A:", "Reststandardabweichung:", "Standardabweichung B:", "Varianz:"})
        EXPECT_TRUE(hat(seite, std::string("<td>") + name + "</td><td>&ndash;</td>")) << name;

    Daten_Setzen({{1, 5, false}, {2, 5, false}, {3, 5, false}}, L_Regression);
    seite = ausgabe.Seite();
    EXPECT_TRUE(hat(seite, "<td>Korrelationsoeffizient R:</td><td>undefiniert</td>"));
    EXPECT_TRUE(hat(seite, "<td>Bestimmtheitmaß R²:</td><td>undefiniert</td>"));

    // (1, 2), (2, 3), (3, 7), (4, 15), (5, 29): R² of ln Y 0.990563, in Y 0.997922
    Daten_Setzen({{1, 2, false}, {2, 3, false}, {3, 7, false}, {4, 15, false}, {5, 29, false}}, E_Regression);
    seite = ausgabe.Seite();
    const auto r2 = std::find(seite.begin(), seite.end(), "<td>Bestimmtheitmaß R²:</td><td>0,9906</td>");
    ASSERT_NE(r2, seite.end());
    EXPECT_EQ(*(r2 + 3), "<td>Bestimmtheitsmaß R² in Y:</td><td>0,9979</td>");
}

TEST_F(Bericht, Fehler_der_Kurve_bricht_die_Tabelle_ab)
{
    // The exponential model fits the included points; at the excluded X it overflows.
    Daten_Setzen({{1, 2.7, false}, {2, 7.4, false}, {3, 20.1, false}, {1000, 1, true}}, E_Regression);
    ASSERT_EQ(meldung, "");
    Zeilenliste text;
    EXPECT_THROW(ausgabe.WerteTabelle(text), EGleitkomma);
}

class Berichtsdatei_Kern : public Bericht {
protected:
    void SetUp() override
    {
        Bericht::SetUp();
        ordner = std::filesystem::temp_directory_path() / ("fitwerk-bericht-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        datei = (ordner / "bericht.html").string();
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    // The page as the line list gives it, encoded whole the way the page file is defined.
    std::string Listenform() const
    {
        std::string seite;
        for (const std::string& zeile : ausgabe.Seite())
            seite += zeile + "\r\n";
        return Latin1_Html_Kodieren(seite);
    }

    std::filesystem::path ordner;
    std::string datei;
};

TEST_F(Berichtsdatei_Kern, geschriebene_Datei_gleicht_der_Zeilenliste)
{
    // Enough points for many pieces of the stream, with characters outside ISO-8859-1 in
    // every row (the euro of the currency style) and in the texts.
    daten.Titel = "Fahrt ä <1> & € Ω";
    daten.DimensionY = "Preis [€]";
    formate.FormatY = Waehrung;
    formate.DigitsY = 2;
    formate.Kalibrierung = true;
    for (int i = 0; i < 5000; ++i) {
        daten.SetX(i, 0.25 * i);
        daten.SetY(i, 3.0 + 2.0 * 0.25 * i + ((i % 7) - 3) * 0.01);
        daten.SetAusschluss(i, i % 11 == 0);
    }
    regression.Setdaten(daten.Feld());
    ASSERT_EQ(regression.Set_Regression(L_Regression), "");

    const std::string erwartet = Listenform();
    ASSERT_GT(erwartet.size(), std::size_t{4} << 16);
    ausgabe.Seite_Schreiben(datei);
    EXPECT_EQ(Datei_Lesen(datei), erwartet);
    EXPECT_EQ(Seite_Kodieren(ausgabe.Seite()), erwartet);
    std::string gestreamt;
    std::size_t stuecke = 0;
    ausgabe.Seite_Kodiert([&](std::string_view stueck) {
        gestreamt += stueck;
        ++stuecke;
    });
    EXPECT_EQ(gestreamt, erwartet);
    EXPECT_GT(stuecke, 4u);
}

TEST_F(Berichtsdatei_Kern, Fehler_laesst_die_alte_Datei_stehen)
{
    Datei_Schreiben(datei, "alt");
    // The exponential model overflows at the excluded X, deep in the value table.
    Daten_Setzen({{1, 2.7, false}, {2, 7.4, false}, {3, 20.1, false}, {1000, 1, true}}, E_Regression);
    ASSERT_EQ(meldung, "");
    EXPECT_THROW(ausgabe.Seite_Schreiben(datei), EGleitkomma);
    EXPECT_EQ(Datei_Lesen(datei), "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), std::filesystem::directory_iterator()), 1);

    Daten_Setzen({{1, 2, false}, {2, 4, false}}, L_Regression);
    EXPECT_THROW(ausgabe.Seite_Schreiben((ordner / "fehlt" / "x.html").string()), EDateifehler);
}

TEST(Html_Text, maskiert_Sonderzeichen_und_Zeichen_ausserhalb_Latin1)
{
    const struct {
        const char* Text;
        const char* Html;
    } faelle[] = {
        {"", ""},
        {"Zeit [s]", "Zeit [s]"},
        {R"(a<b>&"c" 'd')", "a&lt;b&gt;&amp;&quot;c&quot; 'd'"},
        {"äöüß²", "äöüß²"},
        {"5 € / Ω", "5 &#8364; / &#937;"},
        {"\xF0\x9F\x98\x80", "&#128512;"},
        {"&#8364;", "&amp;#8364;"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Html_Text(f.Text), f.Html) << f.Text;
}

} // namespace
} // namespace fitwerk
