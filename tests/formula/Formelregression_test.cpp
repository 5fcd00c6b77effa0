// The formula as a model kind of the regression: fitted, saved and reopened, refused, and
// shown in the report and on the command line like every other kind.
#include "base/Gebietsschema.h"
#include "cli/Befehle.h"
#include "data/IniBild.h"
#include "data/TDaten.h"
#include "formula/Nistproblem.h"
#include "regression/TRegression.h"
#include "report/Schaetzwerte.h"
#include "report/Zahlenstil.h"
#include "report/TDatenAusgabe.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fitwerk {
namespace {

namespace fs = std::filesystem;

class Formelregression_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        ordner = fs::temp_directory_path() / ("fitwerk-formel-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner);
        std::ifstream datei(FITWERK_TESTDATEN "/nist-nls/Misra1a.dat", std::ios::binary);
        std::stringstream text;
        text << datei.rdbuf();
        problem = *Nistproblem_Lesen("Misra1a", text.str());
        for (std::size_t i = 0; i < problem.x.size(); ++i) {
            daten.SetX(static_cast<int>(i), problem.x[i]);
            daten.SetY(static_cast<int>(i), problem.y[i]);
        }
        r.Setdaten(daten.Feld());
    }
    void TearDown() override { fs::remove_all(ordner); }

    // Misra1a's model with NIST's second starting point, b1 bounded below.
    static Modellvorgaben Misra(double b1_start)
    {
        Modellvorgaben v;
        v.Formel.Ausdruck = "b1*(1-exp(-b2*x))";
        v.Formel.Parameter = {{"b1", {.start = b1_start, .unten = 0}}, {"b2", {.start = 0.0002}}};
        return v;
    }

    // Correct significant digits of a against the reference b.
    static double Stellen(double a, double b) { return a == b ? 16 : -std::log10(std::fabs(a - b) / std::fabs(b)); }

    fs::path ordner;
    Nistproblem problem;
    TDaten daten;
    TRegression r;
};

// Through the regression's common interface the certified values of NIST come out: the
// coefficient table, the band, the inverse, and R² in Y.
TEST_F(Formelregression_Test, NistMisra1aUeberDieRegression)
{
    r.Vorgaben_Setzen(Misra(250));
    ASSERT_EQ(r.Set_Regression(Formel_Regression), "");
    EXPECT_EQ(r.Mode(), Formel_Regression);
    const std::vector<Koeffizient> k = r.Koeffizienten();
    ASSERT_EQ(k.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(Stellen(k[i].Wert, problem.zertifiziert[i]), 7) << k[i].Name;
        EXPECT_GE(Stellen(k[i].Standardfehler, problem.standardabweichung[i]), 5) << k[i].Name;
    }
    EXPECT_EQ(k[0].Name, "b1");
    // The curve, its inverse and a band that holds the curve.
    const double x = 400;
    const double y = r.Funktion(x);
    EXPECT_NAHE_TOL(y, problem.zertifiziert[0] * (1 - std::exp(-problem.zertifiziert[1] * x)), 1e-7, 0);
    EXPECT_NAHE_TOL(r.Umkehrfunktion(y), x, 1e-9, 0);
    ASSERT_TRUE(r.Hat_Band());
    const auto band = r.Band(x, 1);
    ASSERT_TRUE(band);
    EXPECT_LT(band->Unten, y);
    EXPECT_GT(band->Oben, y);
    const double rss = problem.restquadratsumme;
    EXPECT_GE(Stellen(r.Aktuelles_Modell().Restquadratsumme_Y(), rss), 6);
    EXPECT_GT(r.R2_Y(), 0.99);
}

// A refused setting leaves the fit before; saved and reopened, the formula fits to the
// same bits, and a file of another mode gets no section of its own.
TEST_F(Formelregression_Test, AblehnungSpeichernUndWiederoeffnen)
{
    r.Vorgaben_Setzen(Misra(250));
    ASSERT_EQ(r.Set_Regression(Formel_Regression), "");
    const std::vector<Koeffizient> vorher = r.Koeffizienten();

    Modellvorgaben falsch = Misra(250);
    falsch.Formel.Parameter[1].Vorgabe.fest = true;
    falsch.Formel.Parameter[0].Vorgabe.fest = true;
    r.Vorgaben_Setzen(falsch);
    EXPECT_NE(r.Set_Regression(Formel_Regression), "");
    EXPECT_EQ(r.Koeffizienten()[0].Wert, vorher[0].Wert);

    r.Vorgaben_Setzen(Misra(250));
    ASSERT_EQ(r.Set_Regression(Formel_Regression), "");
    const std::string datei = (ordner / "misra.tab").string();
    daten.SaveToFile(datei);
    r.SaveToFile(datei);
    TRegression geoeffnet;
    TDaten gelesen;
    const IniBild bild = gelesen.LoadfromFile(datei);
    geoeffnet.Setdaten(gelesen.Feld());
    ASSERT_EQ(geoeffnet.Laden(bild), "");
    EXPECT_EQ(geoeffnet.Mode(), Formel_Regression);
    EXPECT_EQ(geoeffnet.Vorgaben().Formel, r.Vorgaben().Formel);
    const std::vector<Koeffizient> wieder = geoeffnet.Koeffizienten();
    ASSERT_EQ(wieder.size(), 2u);
    EXPECT_EQ(wieder[0].Wert, r.Koeffizienten()[0].Wert);
    EXPECT_EQ(wieder[1].Standardfehler, r.Koeffizienten()[1].Standardfehler);

    TRegression linear;
    linear.Setdaten(daten.Feld());
    ASSERT_EQ(linear.Set_Regression(L_Regression), "");
    const std::string andere = (ordner / "linear.tab").string();
    daten.SaveToFile(andere);
    linear.SaveToFile(andere);
    std::ifstream f(andere, std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    EXPECT_EQ(inhalt.str().find("[Formel]"), std::string::npos);
}

// A broken section says why when the file is opened; the mode's fit is refused.
TEST_F(Formelregression_Test, BeschaedigterAbschnittWirdGenannt)
{
    const std::string datei = (ordner / "kaputt.tab").string();
    daten.SaveToFile(datei);
    IniBild bild = IniBild::Laden(datei);
    bild.Schreiben_Ganzzahl("Regression", "Art", Formel_Regression);
    bild.Schreiben("Formel", "Ausdruck", "b1*(1-exp(-b2*x)");
    bild.Speichern(datei);
    TRegression geoeffnet;
    geoeffnet.Setdaten(daten.Feld());
    const std::string meldung = geoeffnet.Laden(IniBild::Laden(datei));
    EXPECT_NE(meldung.find("Eigene Formel"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("[Formel]"), std::string::npos) << meldung;
}

// The report shows the formula, the parameter table and the correlations; the command line
// writes the formula's own JSON object for a file in that mode.
TEST_F(Formelregression_Test, BerichtUndKommandozeile)
{
    r.Vorgaben_Setzen(Misra(250));
    ASSERT_EQ(r.Set_Regression(Formel_Regression), "");
    TDatenAusgabe ausgabe;
    ausgabe.Daten = &daten;
    ausgabe.Regression = &r;
    Zeilenliste zeilen;
    ausgabe.StatistischeWerte(zeilen);
    std::string html;
    for (const std::string& z : zeilen)
        html += z + "\n";
    EXPECT_NE(html.find("Y = b1*(1-exp(-b2*x))"), std::string::npos);
    EXPECT_NE(html.find("Korrelationen der Parameter"), std::string::npos);
    EXPECT_NE(html.find("<h2>Koeffizienten</h2>"), std::string::npos);
    EXPECT_NE(html.find("Reststandardabweichung:"), std::string::npos);

    const std::string datei = (ordner / "misra.tab").string();
    daten.SaveToFile(datei);
    r.SaveToFile(datei);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Befehl_Ausfuehren({"fit", datei}, out, err), 0) << err.str();
    EXPECT_EQ(out.str().rfind("{\"Mode\":12,\"Formel\":\"b1*(1-exp(-b2*x))\",\"Parameter\":[{\"Name\":\"b1\"", 0), 0u)
        << out.str();
    EXPECT_NE(out.str().find("\"Ok\":true"), std::string::npos);
}

// An estimate of X on a peak names both sides, and none above the peak.
TEST(Formelregression, SchaetzwerteAufBeidenSeitenEinesPeaks)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    TDaten d;
    for (int i = 0; i <= 20; ++i) {
        const double x = i * 0.5;
        // Symmetric about x = 5 with a tiny alternating offset, so the fit is not exact.
        d.SetX(i, x);
        d.SetY(i, 1 + 4 * std::exp(-(x - 5) * (x - 5) / 2) + (i % 2 == 0 ? 1e-3 : -1e-3));
    }
    TRegression r;
    r.Setdaten(d.Feld());
    Modellvorgaben v;
    v.Formel.Ausdruck = "y0 + A*exp(-(x - xc)^2/(2*w^2))";
    v.Formel.Parameter = {{"y0", {.start = 0.5}}, {"A", {.start = 3}}, {"xc", {.start = 4.5}}, {"w", {.start = 1.5}}};
    r.Vorgaben_Setzen(v);
    ASSERT_EQ(r.Set_Regression(Formel_Regression), "");
    const std::vector<double> x = r.Umkehrwerte(3);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_NAHE_TOL(r.Funktion(x[0]), 3.0, 1e-12, 0);
    EXPECT_NAHE_TOL(r.Funktion(x[1]), 3.0, 1e-12, 0);
    EXPECT_LT(x[0], 5);
    EXPECT_GT(x[1], 5);
    const Gebietsschema& de = Gebietsschema::Deutsch();
    EXPECT_EQ(Schaetzwert_Text(r, 3, false, de),
              Zahl2Text(x[0], Allgmein, 0, de) + " oder " + Zahl2Text(x[1], Allgmein, 0, de));
    EXPECT_EQ(Schaetzwert_Text(r, 9, false, de), "keine Lösung im Datenbereich");
}

} // namespace
} // namespace fitwerk
