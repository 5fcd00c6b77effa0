#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "base/Zahlformat.h"
#include "formula/Formelbefehl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace fitwerk {
namespace {

namespace fs = std::filesystem;

struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

Ergebnis Aufruf(const std::vector<std::string>& argumente)
{
    std::ostringstream aus;
    std::ostringstream fehler;
    const int status = Formelbefehl_Ausfuehren(argumente, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

// The value of a parameter in the JSON output.
double Wert_von(const std::string& json, const std::string& name)
{
    const std::string schluessel = "{\"Name\":\"" + name + "\",\"Wert\":";
    const auto stelle = json.find(schluessel);
    EXPECT_NE(stelle, std::string::npos) << name << " in " << json;
    return stelle == std::string::npos ? NAN : std::stod(json.substr(stelle + schluessel.size()));
}

class Formelkommando : public ::testing::Test {
protected:
    void SetUp() override
    {
        Systemformat_Setzen(Gebietsschema::Deutsch());
        ordner = fs::temp_directory_path() / ("fitwerk-formel-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        // Points on y = 500·(1 - exp(-x/250)) + 2 exactly.
        std::string punkte = "[Daten]\r\nAnzahl=12\r\n";
        for (int i = 0; i < 12; ++i) {
            const double x = 50.0 * i;
            punkte += "x" + std::to_string(i) + "=" + Zahl_Kurz(x) + "\r\ny" + std::to_string(i) + "=" +
                      Zahl_Kurz(2 + 500 * (1 - std::exp(-x / 250))) + "\r\n";
        }
        pfad = (ordner / "saettigung.tab").string();
        Datei_Schreiben(pfad, punkte);
    }
    void TearDown() override { fs::remove_all(ordner); }

    fs::path ordner;
    std::string pfad;
};

TEST_F(Formelkommando, FormelMitStartwertenGrenzenUndFestemParameter)
{
    const auto e = Aufruf({"fit", pfad, "--formel", "c + b1*(1-exp(-b2*x))", "--start", "b1=400,b2=1e-3,c=2",
                           "--grenzen", "b2=0:1", "--fest", "c"});
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_NE(e.aus.find("\"Mode\":12,\"Formel\":\"c + b1*(1-exp(-b2*x))\""), std::string::npos) << e.aus;
    EXPECT_NE(e.aus.find("{\"Name\":\"c\",\"Wert\":2,\"Standardfehler\":null"), std::string::npos) << e.aus;
    EXPECT_NEAR(Wert_von(e.aus, "b1"), 500, 1e-9);
    EXPECT_NEAR(Wert_von(e.aus, "b2"), 0.004, 1e-15);
    EXPECT_NE(e.aus.find("\"Freiheitsgrade\":10"), std::string::npos) << e.aus;
    EXPECT_NE(e.aus.find("\"Ok\":true"), std::string::npos) << e.aus;
}

TEST_F(Formelkommando, KatalogmodellOhneStartwerteUndAuswertung)
{
    const auto e = Aufruf({"fit", pfad, "--modell", "exp_abfall"});
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_NE(e.aus.find("\"Formel\":\"y0 + A*exp(-x/tau)\""), std::string::npos) << e.aus;
    EXPECT_NEAR(Wert_von(e.aus, "tau"), 250, 1e-9);
    EXPECT_NEAR(Wert_von(e.aus, "y0"), 502, 1e-9);

    const auto y = Aufruf({"eval", pfad, "--modell", "exp_abfall", "250"});
    EXPECT_EQ(y.status, 0) << y.fehler;
    EXPECT_NEAR(std::stod(y.aus), 2 + 500 * (1 - std::exp(-1.0)), 1e-8);
    const auto x = Aufruf({"eval", pfad, "--modell", "exp_abfall", "--inverse", "200", "600"});
    EXPECT_EQ(x.status, 0) << x.fehler;
    EXPECT_NEAR(std::stod(x.aus), -250 * std::log(1 - 198.0 / 500), 1e-7);
    EXPECT_NE(x.aus.find("\nnan\n"), std::string::npos) << x.aus;
    EXPECT_NE(x.fehler.find("erreicht Y = 600"), std::string::npos) << x.fehler;
}

TEST_F(Formelkommando, FehlerUndAblehnungen)
{
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        const char* text;
    };
    // A catalogue model on a file without points: refused, not guessed at.
    const std::string leer = (ordner / "leer.tab").string();
    Datei_Schreiben(leer, "[Daten]\r\nAnzahl=0\r\n");
    const Fall faelle[] = {
        {{"fit", pfad, "--formel", "a*x +"}, 2, "Stelle 6"},
        {{"fit", leer, "--modell", "lorentz"}, 1, "mindestens 5 Meßwerte"},
        {{"fit", pfad, "--modell", "gibtsnicht"}, 2, "Unbekanntes Modell"},
        {{"fit", pfad, "--formel", "a*x", "--modell", "hill"}, 2, "Genau eine"},
        {{"fit", pfad, "--formel", "a*x", "--start", "b=1"}, 2, "keinen Parameter b"},
        {{"fit", pfad, "--formel", "a*x", "--grenzen", "a=1"}, 2, "UNTEN:OBEN"},
        {{"fit", (ordner / "fehlt.tab").string(), "--formel", "a*x"}, 2, "fehlt.tab"},
        {{"fit", pfad, "--formel", "a*b*x"}, 1, "nicht bestimmbar"},
    };
    for (const auto& fall : faelle) {
        const auto e = Aufruf(fall.argumente);
        EXPECT_EQ(e.status, fall.status) << fall.argumente[3] << ": " << e.fehler;
        EXPECT_NE(e.fehler.find(fall.text), std::string::npos) << e.fehler;
    }
}

} // namespace
} // namespace fitwerk
