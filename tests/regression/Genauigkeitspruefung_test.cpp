#include "regression/Genauigkeitspruefung.h"

#include "cli/Befehle.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <limits>
#include <iostream>
#include <sstream>
#include <string>

namespace fitwerk {
namespace {

// NIST StRD reference data sets as test fixtures: x y per line, comment lines start with '#'.
Wertefeld Nist_Lesen(const std::string& name)
{
    std::ifstream datei(std::string(FITWERK_TESTDATEN) + "/nist/" + name + ".txt");
    Wertefeld feld;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        Werttyp punkt;
        const char* ende = zeile.data() + zeile.size();
        auto [weiter, fehler] = std::from_chars(zeile.data(), ende, punkt.X);
        EXPECT_EQ(fehler, std::errc()) << zeile;
        while (weiter != ende && *weiter == ' ')
            ++weiter;
        EXPECT_EQ(std::from_chars(weiter, ende, punkt.Y).ec, std::errc()) << zeile;
        feld.push_back(punkt);
    }
    return feld;
}

// The copies compiled into the program are the published observations.
TEST(Referenzdaten, GleichDenVeroeffentlichtenDaten)
{
    std::size_t verglichen = 0;
    for (const Referenzfall& fall : Referenzfaelle()) {
        if (fall.Name != "Norris" && fall.Name != "Pontius" && fall.Name != "Filip")
            continue;
        const Wertefeld datei = Nist_Lesen(fall.Name);
        ASSERT_EQ(fall.Punkte.size(), datei.size()) << fall.Name;
        for (std::size_t i = 0; i < datei.size(); ++i) {
            EXPECT_EQ(fall.Punkte[i].X, datei[i].X) << fall.Name << " " << i;
            EXPECT_EQ(fall.Punkte[i].Y, datei[i].Y) << fall.Name << " " << i;
        }
        ++verglichen;
    }
    EXPECT_EQ(verglichen, 5u);
    EXPECT_EQ(Referenzfaelle().size(), 10u);
}

// Every reference set reaches its number of correct digits; the digits are recorded.
TEST(Referenzdaten, JederDatensatzErreichtSeineStellen)
{
    for (const Pruefergebnis& e : Genauigkeit_Pruefen()) {
        const std::string name = e.Fall->Name + "_" + std::string(Modusname(e.Fall->Modus));
        EXPECT_EQ(e.Meldung, "") << name;
        EXPECT_TRUE(e.Bestanden) << name << ": " << e.Stellen << " Stellen";
        EXPECT_GE(e.Stellen, e.Fall->Schwelle) << name;
        std::cout << "[ Stellen ] " << name << ": " << e.Stellen << " signifikante Stellen\n";
        ::testing::Test::RecordProperty(name, std::to_string(e.Stellen));
    }
}

TEST(Referenzdaten, RichtigeStellen)
{
    EXPECT_EQ(Richtige_Stellen(1.0, 1.0), 15.0);
    EXPECT_NAHE_TOL(Richtige_Stellen(1.001, 1.0), 3.0, 1e-8, 0);
    EXPECT_NAHE_TOL(Richtige_Stellen(-2.0000002, -2.0), 7.0, 1e-8, 0);
    EXPECT_EQ(Richtige_Stellen(5.0, 1.0), 0.0);
    EXPECT_EQ(Richtige_Stellen(std::numeric_limits<double>::quiet_NaN(), 1.0), 0.0);
}

TEST(Referenzdaten, NorrisBestimmtheitsmass)
{
    TRegression linear;
    linear.Setdaten(Nist_Lesen("Norris"));
    ASSERT_EQ(linear.Set_Regression(L_Regression), "");
    EXPECT_NAHE_TOL(linear.R2(), 0.999993745883712, 1e-12, 0);
}

TEST(Referenzdaten, SelbsttestDerKommandozeile)
{
    std::ostringstream aus;
    std::ostringstream fehler;
    EXPECT_EQ(Befehl_Ausfuehren({"selbsttest"}, aus, fehler), 0);
    EXPECT_EQ(aus.str().rfind("Genauigkeitsprüfung\n", 0), 0u) << aus.str();
    EXPECT_NE(aus.str().find("Filip      Polynomregression Grad 10"), std::string::npos) << aus.str();
    EXPECT_EQ(aus.str().find("nicht bestanden"), std::string::npos);
    EXPECT_EQ(Befehl_Ausfuehren({"selbsttest", "mehr"}, aus, fehler), 2);
}

} // namespace
} // namespace fitwerk
