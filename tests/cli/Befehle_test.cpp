#include "base/Gebietsschema.h"
#include "base/Datei.h"
#include "base/Zahlformat.h"
#include "cli/Befehle.h"
#include "formula/Formelbefehl.h"
#include "report/Statustext.h"
#include "support/Befehlsaufruf.h"
#include "support/Vergleich.h"

#include <cmath>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fitwerk {
namespace {

namespace fs = std::filesystem;

using Ergebnis = test::Befehlsergebnis;
using test::Aufruf;

class Kommandozeile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        ordner = fs::temp_directory_path() / ("fitwerk-cli-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }

    std::string Datei(const std::string& name, const std::string& punkte, int art)
    {
        const std::string pfad = (ordner / name).string();
        Datei_Schreiben(pfad, "[Daten]\r\n" + punkte + "[Regression]\r\nArt=" + std::to_string(art) + "\r\n");
        return pfad;
    }

    fs::path ordner;
    const std::string feder = std::string(FITWERK_BEISPIELE) + "/feder.tab";
};

TEST_F(Kommandozeile, FitGibtJsonMitAllenFeldern)
{
    const Ergebnis e = Aufruf({"fit", feder});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    for (const char* feld : {"{\"Mode\":1,", "\"Art\":\"Lineare \"", "\"Funcstr\":\"Y = a + b*x\"", "\"Gleichung\":\"Y = ",
                             "\"A\":", "\"B\":", "\"C\":", "\"Regression\":0.99", "\"R2\":", "\"Nullstelle\":",
                             "\"Korrelation\":", "\"Varianz\":", "\"Standard_X\":", "\"Standard_Y\":", "\"N2\":10,",
                             "\"Ausgeschlossen\":0,", "\"Paralellbestimmungen\":0,", "\"Anzahl\":10,", "\"Ok\":true,",
                             "\"Meldung\":\"\"", "\"Koeffizienten\":[", "\"Standardfehler\":["})
        EXPECT_NE(e.Aus.find(feld), std::string::npos) << feld << "\n" << e.Aus;
}

// The coefficient table as two parallel lists: A and B of the straight line with their
// standard errors s·√(1/n + x̄²/Sxx) and s/√Sxx; for a polynomial every coefficient.
TEST_F(Kommandozeile, KoeffizientenMitStandardfehlern)
{
    // Points (1, 1), (2, 3), (3, 2), (4, 4): A = 0.5, B = 0.8, s² = 0.9, x̄ = 2.5, Sxx = 5.
    const std::string datei =
        Datei("lin.tab", "Anzahl=4\r\nx0=1\r\ny0=1\r\nx1=2\r\ny1=3\r\nx2=3\r\ny2=2\r\nx3=4\r\ny3=4\r\n", 1);
    Ergebnis e = Aufruf({"fit", datei});
    EXPECT_NE(e.Aus.find("\"Koeffizienten\":[" + Zahl_Kurz(0.5) + ","), std::string::npos) << e.Aus;
    const auto liste = [](const std::string& json, const std::string& name) {
        const auto anfang = json.find("\"" + name + "\":[") + name.size() + 4;
        std::vector<double> werte;
        std::string text = json.substr(anfang, json.find(']', anfang) - anfang);
        for (std::size_t pos = 0; pos < text.size();) {
            const auto komma = std::min(text.find(',', pos), text.size());
            double w = 0;
            EXPECT_TRUE(Text2Zahl(text.substr(pos, komma - pos), w)) << text;
            werte.push_back(w);
            pos = komma + 1;
        }
        return werte;
    };
    const std::vector<double> fehler = liste(e.Aus, "Standardfehler");
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_NAHE(fehler[0], std::sqrt(0.9 * (0.25 + 6.25 / 5)));
    EXPECT_NAHE(fehler[1], std::sqrt(0.9 / 5));

    e = Aufruf({"fit", datei, "--mode", "9", "--degree", "2"});
    EXPECT_EQ(liste(e.Aus, "Koeffizienten").size(), 3u) << e.Aus;
    EXPECT_EQ(liste(e.Aus, "Standardfehler").size(), 3u) << e.Aus;
}

// A file not in X order is fitted as the grid would hold it: sorted, so repeated X are
// neighbours and count as parallel determinations.
TEST_F(Kommandozeile, FitZaehltWiederholungenWieDasGitter)
{
    const std::string datei =
        Datei("wirr.tab", "Anzahl=4\r\nx0=1\r\ny0=1\r\nx1=2\r\ny1=3\r\nx2=1\r\ny2=2\r\nx3=4\r\ny3=4\r\n", 1);
    const Ergebnis e = Aufruf({"fit", datei});
    EXPECT_NE(e.Aus.find("\"Paralellbestimmungen\":1,"), std::string::npos) << e.Aus;
}

TEST_F(Kommandozeile, ModusNachNameUndMeldung)
{
    const std::string datei = Datei("neg.tab", "Anzahl=3\r\nx0=-1\r\ny0=1\r\nx1=2\r\ny1=2\r\nx2=3\r\ny2=4\r\n", 1);
    Ergebnis e = Aufruf({"fit", datei, "--mode", "Ln_Regression"});
    EXPECT_EQ(e.Status, 1);
    EXPECT_NE(e.Aus.find("\"Mode\":2,"), std::string::npos) << e.Aus;
    EXPECT_NE(e.Aus.find("\"Meldung\":\"Logarithmische Regression\\r\\nFehler : Alle X Werte müssen größer 0 sein !\""),
              std::string::npos)
        << e.Aus;
    e = Aufruf({"fit", datei, "--mode", "11"});
    EXPECT_EQ(e.Status, 0);
    EXPECT_NE(e.Aus.find("\"Mode\":3,"), std::string::npos) << e.Aus; // ln Y against X fits best
}

TEST_F(Kommandozeile, EvalVorwaertsRueckwaertsUndBand)
{
    const std::string datei =
        Datei("lin.tab", "Anzahl=4\r\nx0=1\r\ny0=1\r\nx1=2\r\ny1=3\r\nx2=3\r\ny2=2\r\nx3=4\r\ny3=4\r\n", 1);
    EXPECT_EQ(Aufruf({"eval", datei, "2.5", "0"}).Aus, "2.5\n0.5\n");
    EXPECT_EQ(Aufruf({"eval", datei, "--inverse", "2,5"}).Aus, "2.5\n");
    const Ergebnis band = Aufruf({"eval", datei, "--band", "0", "2.5"});
    EXPECT_EQ(band.Aus.substr(0, 6), "7.0637") << band.Aus;
    EXPECT_EQ(Aufruf({"eval", datei, "--xpm", "3", "2.5"}).Aus, Aufruf({"eval", datei, "--band", "2", "2.5"}).Aus);
}

// Two points on a line leave no degree of freedom: no band, said on standard error.
TEST_F(Kommandozeile, OhneFreiheitsgradKeinBand)
{
    const std::string zwei = Datei("zwei.tab", "Anzahl=2\r\nx0=1\r\ny0=1\r\nx1=3\r\ny1=5\r\n", 1);
    for (const char* option : {"--band", "--xpm"}) {
        const Ergebnis e = Aufruf({"eval", zwei, option, "1", "2"});
        EXPECT_EQ(e.Status, 1) << option;
        EXPECT_EQ(e.Aus, "") << option;
        EXPECT_EQ(e.Fehler, std::string(Meldung_Ohne_Freiheitsgrad) + "\n") << option;
    }
    const Ergebnis e = Aufruf({"fit", zwei});
    EXPECT_NE(e.Aus.find("\"Varianz\":null,\"Standard_X\":null,\"Standard_Y\":null,"), std::string::npos) << e.Aus;
    EXPECT_EQ(Aufruf({"eval", zwei, "2"}).Aus, "3\n");
}

// The search answers exactly what fitting the model it chose answers.
TEST_F(Kommandozeile, SucheGleichtDemGewaehltenModell)
{
    const std::string abkuehlung = std::string(FITWERK_BEISPIELE) + "/abkuehlung.tab";
    const Ergebnis suche = Aufruf({"fit", abkuehlung, "--mode", "11"});
    ASSERT_EQ(suche.Status, 0) << suche.Fehler;
    const auto modus = suche.Aus.substr(8, suche.Aus.find(',') - 8);
    const Ergebnis direkt = Aufruf({"fit", abkuehlung, "--mode", modus});
    EXPECT_EQ(suche.Aus, direkt.Aus);
    EXPECT_NE(suche.Aus.find("\"R2_Y\":0.99979"), std::string::npos) << suche.Aus;
    // spline and Newton polynomial have no standard errors: no list of nulls
    EXPECT_NE(Aufruf({"fit", abkuehlung, "--mode", "8"}).Aus.find("\"Standardfehler\":null}"), std::string::npos);
}

TEST_F(Kommandozeile, FehlerUndExitStatus)
{
    const std::string gleich =
        Datei("gleich.tab", "Anzahl=3\r\nx0=1\r\ny0=5\r\nx1=2\r\ny1=5\r\nx2=4\r\ny2=5\r\n", 6);
    // every Y equal: the horizontal line Y = 5, with R undefined
    Ergebnis e = Aufruf({"fit", gleich});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_NE(e.Aus.find("\"A\":5,\"B\":0,"), std::string::npos) << e.Aus;
    EXPECT_NE(e.Aus.find("\"Regression\":null,\"R2\":null,\"R2_Y\":null,"), std::string::npos) << e.Aus;

    const struct {
        std::vector<std::string> argumente;
        const char* text;
    } falsch[] = {
        {{}, "Es fehlt der Befehl."},
        {{"plot", feder}, "Unbekannter Befehl: plot"},
        {{"fit"}, "Es fehlt die Messdatei."},
        {{"fit", feder, "--mode", "13"}, "Unbekannter Modus: 13"},
        {{"fit", feder, "--mode"}, "Zur Option --mode fehlt der Wert."},
        {{"eval", feder}, "Es fehlen die Werte."},
        {{"eval", feder, "--inverse", "--band", "1", "2"}, "Nur eine von --inverse, --band und --xpm ist erlaubt."},
        {{"eval", feder, "zwei"}, "Kein Zahlenwert: zwei"},
        {{"fit", feder, "--degree", "150"}, "Der Grad muss zwischen 0 und 100 liegen."},
        {{"fit", feder, "--degree", "-1"}, "Der Grad muss zwischen 0 und 100 liegen."},
    };
    for (const auto& fall : falsch) {
        e = Aufruf(fall.argumente);
        EXPECT_EQ(e.Status, 2) << fall.text;
        EXPECT_EQ(e.Fehler.rfind(std::string(fall.text) + "\n", 0), 0u) << e.Fehler;
    }
    for (const fs::path& pfad : {ordner / "fehlt.tab", ordner}) {
        e = Aufruf({"fit", pfad.string()});
        EXPECT_EQ(e.Status, 2);
        EXPECT_NE(e.Fehler.find("kann nicht gelesen werden"), std::string::npos);
    }
}

// A file that is no measurement file ends with exit 2 and its name; what a measurement
// file could not give (values, points) goes to standard error with the keys and numbers,
// and the fit runs on the format's defaults.
TEST_F(Kommandozeile, FremdeDateienUndWarnungen)
{
    const std::string bild = (ordner / "bild.png").string();
    Datei_Schreiben(bild, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const std::string leer = (ordner / "leer.tab").string();
    Datei_Schreiben(leer, "");
    for (const std::string& pfad : {bild, leer}) {
        const Ergebnis e = Aufruf({"fit", pfad});
        EXPECT_EQ(e.Status, 2) << pfad;
        EXPECT_TRUE(e.Aus.empty()) << e.Aus;
        EXPECT_NE(e.Fehler.find("„" + pfad + "“ ist keine Messdatei"), std::string::npos) << e.Fehler;
    }

    const std::string kaputt =
        Datei("kaputt.tab", "Anzahl=5\r\nx0=1\r\ny0=1\r\nx1=2\r\ny1=NAN\r\nx2=3\r\ny2=3\r\nx3=4\r\ny3=1E400\r\n", 1);
    const Ergebnis e = Aufruf({"fit", kaputt});
    EXPECT_EQ(e.Fehler.find("Warnung: In der Datei „" + kaputt + "“ sind Werte keine endlichen Zahlen"), 0u) << e.Fehler;
    EXPECT_NE(e.Fehler.find(": y1, y3.\n"), std::string::npos) << e.Fehler;
    EXPECT_NE(e.Fehler.find("gibt 5 Meßwerte an, enthält aber nur 4 mit x- und y-Eintrag"), std::string::npos) << e.Fehler;
    EXPECT_NE(e.Aus.find("\"Anzahl\":5,"), std::string::npos) << e.Aus;
    EXPECT_EQ(e.Aus.find("null"), std::string::npos) << e.Aus;
}

TEST_F(Kommandozeile, BerichtInDateiUndAufStandardausgabe)
{
    const std::string ziel = (ordner / "bericht.html").string();
    const Ergebnis e = Aufruf({"report", feder, "-o", ziel});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    const std::string bytes = Datei_Lesen(ziel);
    EXPECT_EQ(bytes, Aufruf({"report", feder}).Aus);
    EXPECT_EQ(bytes.rfind("<!doctype html", 0), 0u);
    EXPECT_NE(bytes.find("<td align=\"right\">0,500</td>\r\n"), std::string::npos); // Festkomma 3
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "</html>\r\n");
}

TEST_F(Kommandozeile, CsvMitVorgabenDesDialogsUndEigenenOptionen)
{
    // Defaults: columns 2 and 3, ";", automatic decimals, from line 1; linear without --mode.
    const std::string csv = (ordner / "messung.csv").string();
    Datei_Schreiben(csv, "a;3,0;7\r\nb;1,0;3\r\nc;2,0;5,0\r\n");
    Ergebnis e = Aufruf({"fit", csv});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_NE(e.Aus.find("{\"Mode\":1,"), std::string::npos) << e.Aus;
    EXPECT_NE(e.Aus.find("\"Anzahl\":3,"), std::string::npos) << e.Aus;
    e = Aufruf({"eval", csv, "4"});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    double y = 0;
    ASSERT_TRUE(Text2Zahl(e.Aus.substr(0, e.Aus.find('\n')), y)) << e.Aus;
    EXPECT_NAHE(y, 9);

    // Any --csv option reads CSV whatever the name; a title line is skipped with --csv-start.
    const std::string txt = (ordner / "messung.txt").string();
    Datei_Schreiben(txt, "x\tn\ty\n1.5\t0\t4\n3.5\t0\t8\n");
    e = Aufruf({"eval", txt, "--csv-x", "1", "--csv-y", "3", "--csv-sep", "tab", "--csv-decimal", "point",
                "--csv-start", "2", "--mode", "L_Regression", "2.5"});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    ASSERT_TRUE(Text2Zahl(e.Aus.substr(0, e.Aus.find('\n')), y)) << e.Aus;
    EXPECT_NAHE(y, 6);

    e = Aufruf({"fit", csv, "--csv-decimal", "dot"});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("Ungültiges Dezimalzeichen: dot"), std::string::npos) << e.Fehler;
    e = Aufruf({"fit", csv, "--csv-sep", ";;"});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("Ungültiger Feldtrenner: ;;"), std::string::npos) << e.Fehler;
    e = Aufruf({"fit", (ordner / "fehlt.csv").string()});
    EXPECT_EQ(e.Status, 2);
}

// Text where a number belongs leaves its line out, named on standard error; the fit runs
// on the rest in the file's order, and a line of separators passes without a word.
TEST_F(Kommandozeile, CsvZeilenOhneZahlUebersprungen)
{
    const std::string csv = (ordner / "druck.csv").string();
    Datei_Schreiben(csv, "Temp;Druck\n1;2\n2;abc\nxyz;4\n3;6,5\n;\n4;8\n");
    const std::vector<std::string> spalten{"--csv-x", "1", "--csv-y", "2", "--csv-start", "2"};
    for (const char* befehl : {"fit", "kalibrierung"}) {
        std::vector<std::string> argumente{befehl, csv};
        argumente.insert(argumente.end(), spalten.begin(), spalten.end());
        const Ergebnis e = Aufruf(argumente);
        EXPECT_EQ(e.Fehler.substr(0, e.Fehler.find('\n')), "2 Zeilen ohne Zahl übersprungen: 3, 4") << befehl;
        EXPECT_EQ(e.Fehler.find("Gleitkomma"), std::string::npos) << e.Fehler;
        // Three points carry a line, but too few for a determination limit.
        EXPECT_NE(e.Aus.find(befehl == std::string("fit") ? "\"Anzahl\":3," : "\"n\":3,"), std::string::npos) << e.Aus;
    }
    std::vector<std::string> argumente{"fit", csv};
    argumente.insert(argumente.end(), spalten.begin(), spalten.end());
    const Ergebnis e = Aufruf(argumente);
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    // 1;2  3;6,5  4;8: the slope is 57/28.
    const auto b = e.Aus.find("\"B\":") + 4;
    double steigung = 0;
    ASSERT_TRUE(Text2Zahl(e.Aus.substr(b, e.Aus.find(',', b) - b), steigung)) << e.Aus;
    EXPECT_NAHE(steigung, 57.0 / 28.0);

    // Only blank lines besides the data: nothing to say.
    Datei_Schreiben(csv, "\n\n1;2\n\n\n2;4\n3;6,5\n\n");
    const Ergebnis leer = Aufruf({"fit", csv, "--csv-x", "1", "--csv-y", "2"});
    EXPECT_EQ(leer.Status, 0) << leer.Fehler;
    EXPECT_EQ(leer.Fehler, "");
    EXPECT_NE(leer.Aus.find("\"Anzahl\":3,"), std::string::npos) << leer.Aus;
}

// The report with the calibration section, as the window writes it when the output settings
// ask for it; its settings from the same options as the calibration command.
TEST_F(Kommandozeile, ReportMitKalibrierung)
{
    const std::string kalibrierung = std::string(FITWERK_BEISPIELE) + "/kalibrierung.tab";
    const std::string abschnitt = "<h2>Kalibrierung nach DIN 32645</h2>";
    Ergebnis e = Aufruf({"report", kalibrierung, "--mode", "1"});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(e.Aus.find(abschnitt), std::string::npos);

    e = Aufruf({"report", kalibrierung, "--mode", "1", "--kalibrierung", "--alpha", "0.05", "--m", "2"});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    const auto stelle = e.Aus.find(abschnitt);
    ASSERT_NE(stelle, std::string::npos);
    const std::string teil = e.Aus.substr(stelle);
    EXPECT_NE(teil.find("Signifikanzniveau:</td><td>&alpha;</td><td>0,05</td>"), std::string::npos) << teil.substr(0, 800);
    EXPECT_NE(teil.find("Messungen der Analysenprobe:</td><td>m</td><td>2</td>"), std::string::npos)
        << teil.substr(0, 800);
    // The section stands where the window puts it: after the statistics, before the coefficients.
    EXPECT_LT(e.Aus.find("Bestimmtheitma"), stelle);
    EXPECT_GT(e.Aus.find("<h2>Koeffizienten</h2>"), stelle);

    e = Aufruf({"report", kalibrierung, "--alpha", "0.05"});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("gelten für report nur mit --kalibrierung"), std::string::npos) << e.Fehler;
    e = Aufruf({"fit", kalibrierung, "--kalibrierung"});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("Unbekanntes Argument: --kalibrierung"), std::string::npos) << e.Fehler;
}

// The file's weighting and the options in its place. Points (1, 1), (2, 3), (3, 2), (4, 4)
// weighted 1/x, in exact fractions: A = 10/29, B = 25/29, χ² = 45/58 with 2 degrees of
// freedom. Without a weighting the JSON has no weighting field at all.
TEST_F(Kommandozeile, Gewichtung)
{
    const std::string punkte = "Anzahl=4\r\nx0=1\r\ny0=1\r\nx1=2\r\ny1=3\r\nx2=3\r\ny2=2\r\nx3=4\r\ny3=4\r\n";
    const std::string ohne = Datei("ohne.tab", punkte, 1);
    const std::string datei = (ordner / "gewichtet.tab").string();
    Datei_Schreiben(datei, "[Daten]\r\n" + punkte + "[Regression]\r\nArt=1\r\nGewichtung=1/x\r\n");
    const Ergebnis ungewichtet = Aufruf({"fit", ohne});
    EXPECT_EQ(ungewichtet.Aus.find("Gewichtung"), std::string::npos) << ungewichtet.Aus;

    for (const std::vector<std::string>& aufruf :
         {std::vector<std::string>{"fit", datei}, {"fit", datei, "--mode", "1"}, {"fit", ohne, "--gewichtung", "1/x"}}) {
        const Ergebnis e = Aufruf(aufruf);
        EXPECT_EQ(e.Status, 0) << e.Fehler;
        // 10/29 and 25/29 to 14 digits (the last may round either way).
        EXPECT_NE(e.Aus.find("\"Koeffizienten\":[0.34482758620689"), std::string::npos) << e.Aus;
        EXPECT_NE(e.Aus.find(",0.86206896551724"), std::string::npos) << e.Aus;
        EXPECT_NE(e.Aus.find(",\"Gewichtung\":\"1/x\",\"Absolut\":false,\"Chi2\":"), std::string::npos) << e.Aus;
        const auto chi2 = e.Aus.find("\"Chi2\":") + 7;
        double wert = 0;
        ASSERT_TRUE(Text2Zahl(e.Aus.substr(chi2, e.Aus.find(',', chi2) - chi2), wert)) << e.Aus;
        EXPECT_NAHE_TOL(wert, 45.0 / 58, 1e-14, 0);
        const auto reduziert = e.Aus.find("\"Chi2_reduziert\":") + 17;
        ASSERT_TRUE(Text2Zahl(e.Aus.substr(reduziert, e.Aus.find('}', reduziert) - reduziert), wert)) << e.Aus;
        EXPECT_NAHE_TOL(wert, 45.0 / 116, 1e-14, 0);
    }
    // eval on the weighted curve: 10/29 + 2·25/29 = 60/29.
    EXPECT_EQ(Aufruf({"eval", datei, "2"}).Aus.substr(0, 12), "2.0689655172");
    // "keine" in place of the file's weighting gives the unweighted object to the byte.
    EXPECT_EQ(Aufruf({"fit", datei, "--gewichtung", "keine"}).Aus, ungewichtet.Aus);
    EXPECT_NE(Aufruf({"fit", datei, "--absolut"}).Aus.find("\"Absolut\":true"), std::string::npos);
    // Spline and Newton fit without weights: their objects say so, the weighted line's does not.
    for (const char* modus : {"8", "10"}) {
        const Ergebnis knoten = Aufruf({"fit", datei, "--mode", modus});
        EXPECT_EQ(knoten.Status, 0) << knoten.Fehler;
        EXPECT_NE(knoten.Aus.find(",\"Chi2\":null,\"Chi2_reduziert\":null,\"Angewandt\":false}"), std::string::npos)
            << modus << ": " << knoten.Aus;
    }
    EXPECT_EQ(Aufruf({"fit", datei}).Aus.find("Angewandt"), std::string::npos);

    // 1/u² needs u for every included point; an unknown scheme is a usage error.
    Ergebnis e = Aufruf({"fit", ohne, "--gewichtung", "1/u2"});
    EXPECT_EQ(e.Status, 1);
    EXPECT_NE(e.Fehler.find("Die Gewichtung 1/u² braucht für jeden einbezogenen Punkt eine Messunsicherheit u(Y)"),
              std::string::npos)
        << e.Fehler;
    e = Aufruf({"fit", ohne, "--gewichtung", "1/z"});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("Unbekannte Gewichtung: 1/z"), std::string::npos) << e.Fehler;

    // The report names the weighting and gives χ² and the reduced χ².
    e = Aufruf({"report", datei});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_NE(e.Aus.find("<td>Gewichtung:</td><td>1/x</td>"), std::string::npos);
    EXPECT_NE(e.Aus.find("<td>&#967;"), std::string::npos);
    EXPECT_NE(e.Aus.find("<td>reduziertes &#967;"), std::string::npos);
    EXPECT_EQ(Aufruf({"report", ohne}).Aus.find("Gewichtung"), std::string::npos);

    // The formula a + b*x weighted alike, through the formula command.
    std::ostringstream aus;
    std::ostringstream fehler;
    EXPECT_EQ(Formelbefehl_Ausfuehren({"fit", datei, "--formel", "a + b*x"}, aus, fehler), 0) << fehler.str();
    EXPECT_NE(aus.str().find(",\"Gewichtung\":\"1/x\","), std::string::npos) << aus.str();
    EXPECT_NE(aus.str().find("\"Wert\":0.86206896551"), std::string::npos) << aus.str();
}

} // namespace
} // namespace fitwerk
