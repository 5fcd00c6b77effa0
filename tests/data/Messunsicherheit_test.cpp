#include "base/Datei.h"
#include "base/Gebietsschema.h"
#include "data/Lesebericht.h"
#include "data/Spaltentransformation.h"
#include "data/TDaten.h"
#include "support/Testordner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

namespace fitwerk {
namespace {

namespace fs = std::filesystem;

// The uncertainty u(Y) in the measurement file: an entry "u<i>" only for points that have one.
class Messunsicherheit : public ::testing::Test {
protected:
    void SetUp() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }
    void Schreiben(const std::string& bytes) const { Datei_Schreiben(datei, bytes); }

    test::Testordner ordner;
    const std::string datei = ordner.Pfad("reihe.tab");
};

TDaten Drei_Punkte()
{
    TDaten d;
    d.Werte_Uebernehmen({{1, 2.5, false}, {2, 4.75, true}, {3, 7, false}});
    d.DimensionX = "c";
    d.DimensionY = "A";
    d.Titel = "Reihe";
    return d;
}

TEST_F(Messunsicherheit, NurPunkteMitUBekommenEinenEintrag)
{
    const std::string ohne = "[Daten]\r\nAnzahl=3\r\nx0=1\r\ny0=2,5\r\na0=0\r\nx1=2\r\ny1=4,75\r\na1=1\r\n"
                             "x2=3\r\ny2=7\r\na2=0\r\n\r\n[Einstellungen]\r\nDimensionX=c\r\nDimensiony=A\r\nTitel=Reihe\r\n\r\n";
    TDaten d = Drei_Punkte();
    d.SaveToFile(datei);
    EXPECT_EQ(Datei_Lesen(datei), ohne) << "without uncertainties the file is as it always was";

    Wertefeld punkte = d.Feld();
    punkte[1].U = 0.25;
    d.Werte_Uebernehmen(punkte);
    fs::remove(datei);
    d.SaveToFile(datei);
    EXPECT_EQ(Datei_Lesen(datei), "[Daten]\r\nAnzahl=3\r\nx0=1\r\ny0=2,5\r\na0=0\r\nx1=2\r\ny1=4,75\r\na1=1\r\nu1=0,25\r\n"
                                  "x2=3\r\ny2=7\r\na2=0\r\n\r\n[Einstellungen]\r\nDimensionX=c\r\nDimensiony=A\r\nTitel=Reihe\r\n\r\n");

    // Taking the uncertainty away again gives the old bytes back.
    punkte[1].U = 0;
    d.Werte_Uebernehmen(punkte);
    fs::remove(datei);
    d.SaveToFile(datei);
    EXPECT_EQ(Datei_Lesen(datei), ohne);
}

// Every bit of u comes back, over a file long enough to be read in pieces by two threads;
// points without u stay without.
TEST_F(Messunsicherheit, RundreiseBitgenau)
{
    std::mt19937_64 zufall(23);
    Wertefeld punkte(6000);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        Werttyp& p = punkte[i];
        p.X = static_cast<double>(i);
        p.Y = std::ldexp(static_cast<double>(zufall() >> 11), -40);
        p.Ausschluss = i % 7 == 0;
        if (i % 3 == 0)
            continue;
        double u = 0;
        do { // any positive finite double, subnormals and the largest included
            const std::uint64_t bits = zufall() >> 1;
            std::memcpy(&u, &bits, sizeof u);
        } while (!std::isfinite(u) || u == 0);
        p.U = i == 1 ? std::numeric_limits<double>::denorm_min() : i == 2 ? std::numeric_limits<double>::max() : u;
    }
    TDaten d;
    d.Werte_Uebernehmen(punkte);
    d.SaveToFile(datei);
    TDaten gelesen;
    Lesebericht bericht;
    gelesen.LoadfromFile(datei, {}, &bericht);
    EXPECT_TRUE(bericht.Leer());
    ASSERT_EQ(gelesen.Anzahl(), d.Anzahl());
    for (std::size_t i = 0; i < punkte.size(); ++i)
        ASSERT_TRUE(gelesen.Feld()[i] == punkte[i]) << i << ": " << gelesen.Feld()[i].U << " statt " << punkte[i].U;
}

// A u that is no positive finite number leaves its point without one and is reported,
// apart from the values that are no numbers; "." reads as well as ",".
TEST_F(Messunsicherheit, UngueltigesUWirdGemeldet)
{
    Schreiben("[Daten]\r\nAnzahl=8\r\n"
              "x0=0\r\ny0=1\r\nu0=0\r\n"
              "x1=1\r\ny1=1\r\nu1=-0,5\r\n"
              "x2=2\r\ny2=1\r\nu2=NAN\r\n"
              "x3=3\r\ny3=1\r\nu3=INF\r\n"
              "x4=4\r\ny4=1\r\nu4=1E400\r\n"
              "x5=5\r\ny5=1\r\nu5=abc\r\n"
              "x6=6\r\ny6=1\r\nu6=0.125\r\nu6=7\r\n" // the first of two counts
              "x7=7\r\ny7=xyz\r\nU7=2,5E-3\r\n");
    TDaten d;
    Lesebericht bericht;
    d.LoadfromFile(datei, {}, &bericht);
    ASSERT_EQ(d.Anzahl(), 8);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.Feld()[static_cast<std::size_t>(i)].U, 0.0) << i;
    EXPECT_EQ(d.Feld()[6].U, 0.125);
    EXPECT_EQ(d.Feld()[7].U, 2.5e-3);
    EXPECT_EQ(bericht.Unlesbare(), (std::vector<std::string>{"y7"}));
    EXPECT_EQ(bericht.Unlesbare_Unsicherheiten(), (std::vector<std::string>{"u0", "u1", "u2", "u3", "u4", "u5"}));
    const auto hinweise = bericht.Hinweise("m.tab");
    ASSERT_EQ(hinweise.size(), 2u);
    EXPECT_EQ(hinweise[1], "In der Datei „m.tab“ sind Messunsicherheiten keine positiven endlichen Zahlen; diese Punkte "
                           "bleiben ohne Messunsicherheit: u0, u1, u2, u3, u4, u5.");
}

// A u that is no finite number never reaches a file.
TEST_F(Messunsicherheit, UnendlichesUWirdNichtGeschrieben)
{
    TDaten d = Drei_Punkte();
    Wertefeld punkte = d.Feld();
    punkte[2].U = std::numeric_limits<double>::infinity();
    d.Werte_Uebernehmen(punkte);
    try {
        d.SaveToFile(datei);
        ADD_FAILURE() << "geschrieben";
    } catch (const EDateifehler& e) {
        EXPECT_STREQ(e.what(), "Punkt 3: u ist keine endliche Zahl; die Datei wird nicht geschrieben.");
    }
    EXPECT_FALSE(fs::exists(datei));
}

// A transformation of Y carries u along to first order, u·|f'(y)|; one of X leaves it; the
// exchange of X and Y drops it, since it belongs to the measured Y. The values are exact in binary.
TEST(Messunsicherheit_Spalten, TransformationUndTausch)
{
    struct Fall {
        Datenspalte Spalte;
        Transformation Art;
        double U0, U1;
    };
    const Fall faelle[] = {
        {Datenspalte::Y, Transformation::Quadrieren, 0.25 * 4, 0.5 * 8},
        {Datenspalte::Y, Transformation::Wurzel, 0.25 / (2 * std::sqrt(2.0)), 0.5 / 4},
        {Datenspalte::Y, Transformation::Logarithmus, 0.25 / 2, 0.5 / 4},
        {Datenspalte::Y, Transformation::Exponential, std::exp(2.0) * 0.25, std::exp(4.0) * 0.5},
        {Datenspalte::X, Transformation::Logarithmus, 0.25, 0.5},
    };
    for (const Fall& fall : faelle) {
        TDaten d;
        d.Werte_Uebernehmen({{1, 2, false, 0.25}, {3, 4, false, 0.5}, {5, 6, false, 0}});
        ASSERT_TRUE(Spalte_Transformieren(d, fall.Spalte, fall.Art));
        EXPECT_EQ(d.Feld()[0].U, fall.U0) << static_cast<int>(fall.Art);
        EXPECT_EQ(d.Feld()[1].U, fall.U1) << static_cast<int>(fall.Art);
        EXPECT_FALSE(d.Feld()[2].Hat_U()) << "none stays none";
    }
    TDaten d;
    d.Werte_Uebernehmen({{0, 0, false, 0.25}});
    Spalte_Transformieren(d, Datenspalte::Y, Transformation::Quadrieren);
    EXPECT_FALSE(d.Feld()[0].Hat_U()) << "0 squared leaves no positive uncertainty";
    d.Werte_Uebernehmen({{1, 2, false, 0.25}});
    d.Swap_XY();
    EXPECT_TRUE(d.Feld()[0] == (Werttyp{2, 1, false, 0}));
}

} // namespace
} // namespace fitwerk
