#include "exclusion/Ausschluss.h"

#include "base/Gebietsschema.h"
#include "base/Gleitkomma.h"
#include "data/TDaten.h"
#include "regression/TRegression.h"
#include "support/Datensatz.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace fitwerk {
namespace {

std::vector<bool> Marken(const TDaten& d)
{
    std::vector<bool> m;
    for (const Werttyp& w : d.Feld())
        m.push_back(w.Ausschluss);
    return m;
}

class Ausschluss : public ::testing::Test {
protected:
    void Anpassen(const Wertefeld& punkte, int art)
    {
        r.Setdaten(punkte);
        ASSERT_EQ(r.Set_Regression(art), "");
    }
    TRegression r;
};

// The limits are those of the fit before the pass; the data set judged against it may
// hold other points, which lets the test put points exactly on a limit.
TEST_F(Ausschluss, BandregelGrenzenBeideSeiten)
{
    Anpassen({{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 5.5}}, L_Regression);
    for (int enge : {0, 1, 2}) {
        const auto oben = [&](double x) { return r.Vertrauensband(x, enge); };
        const auto unten = [&](double x) { return r.Band(x, enge + 1)->Unten; };
        EXPECT_NAHE(unten(3), 2 * r.Funktion(3) - oben(3)); // the line's band is symmetric
        const double inf = std::numeric_limits<double>::infinity();
        TDaten d = test::Datensatz({
            {1, oben(1)},                          // on the upper limit: stays
            {2, std::nextafter(oben(2), inf)},     // just above: out
            {3, unten(3)},                         // on the lower limit: stays
            {4, std::nextafter(unten(4), -inf)},   // just below the lower limit: out
            {5, r.Funktion(5)},                    // on the curve
            {6, oben(6) + 100, true},              // marked by hand: stays marked
            {7, std::numeric_limits<double>::quiet_NaN()}, // no number: never outside
        });
        EXPECT_EQ(Ausschluss_Band(d, r, enge), 2) << enge;
        EXPECT_EQ(Marken(d), (std::vector<bool>{false, true, false, true, false, true, false})) << enge;
    }
}

TEST_F(Ausschluss, BandregelStufenUndEinDurchgang)
{
    Anpassen({{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 5.5}}, L_Regression);
    // Between the 95 % and the 99 % limit: only the narrow band excludes it.
    const double mitte = (r.Vertrauensband(3, 0) + r.Vertrauensband(3, 2)) / 2;
    for (const auto& [enge, raus] : {std::pair{0, true}, std::pair{1, mitte > r.Vertrauensband(3, 1)}, std::pair{2, false}}) {
        TDaten d = test::Datensatz({{3, mitte}, {4, 4}});
        Ausschluss_Anwenden(d, r, enge);
        EXPECT_EQ(d.GetAusschluss(0), raus) << enge;
        EXPECT_FALSE(d.GetAusschluss(1));
    }
}

// A transformed model's band is its own, not the straight line's: the exponential band is
// wider above the curve than below. Where the band cannot be computed the point stays.
TEST_F(Ausschluss, BandregelMitDemBandDesModells)
{
    Anpassen({{1, 2.6}, {2, 7.6}, {3, 20.9}, {4, 53.1}, {5, 150.2}}, E_Regression);
    const auto band = r.Band(3, 3);
    ASSERT_TRUE(band.has_value());
    const double f = r.Funktion(3);
    ASSERT_GT(band->Oben - f, f - band->Unten);
    const double inf = std::numeric_limits<double>::infinity();
    TDaten d = test::Datensatz({
        {3, band->Oben},                               // on the upper edge: stays
        {3, std::nextafter(band->Unten, -inf)},        // below the lower edge: out
        {3, f + (f - band->Unten) * 1.01},             // above the mirrored lower edge, inside the band
        {1000, 1},                                     // the band overflows there: stays
    });
    EXPECT_EQ(Ausschluss_Band(d, r, 2), 1);
    EXPECT_EQ(Marken(d), (std::vector<bool>{false, true, false, false}));
}

// Spline and Newton polynomial have no band: the rule is refused and marks nothing.
TEST_F(Ausschluss, BandregelOhneBandWirdAbgelehnt)
{
    for (const int art : {Spline_Regression, NewtonInterpolynome}) {
        Anpassen({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, art);
        TDaten d = test::Datensatz({{1, 1}, {2, 30}, {3, 2}, {4, 4}});
        try {
            Ausschluss_Anwenden(d, r, Band_95);
            FAIL() << "keine Ablehnung";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), Meldung_Kein_Band);
        }
        EXPECT_EQ(Marken(d), (std::vector<bool>{false, false, false, false}));
        // the other rules still work
        Ausschluss_Anwenden(d, r, Groesster_Ausreisser);
        EXPECT_EQ(Marken(d), (std::vector<bool>{false, true, false, false}));
    }
}

TEST_F(Ausschluss, GroessterAusreisser)
{
    Anpassen({{1, 1}, {2, 2}, {3, 3}}, L_Regression); // the curve is Y = X
    struct Fall {
        const char* Name;
        Wertefeld Punkte;
        int Erwartet;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Fall faelle[] = {
        {"erster Punkt", {{1, 2}, {2, 2.1}, {3, 3}}, 0},
        {"gleich grosse: der erste", {{1, 2}, {2, 4}, {3, 2.9}}, 0},
        {"relativ, nicht absolut", {{1, 0.5}, {2, 3}, {100, 101}}, 0},
        {"Y = 0 nie", {{1, 0}, {2, 2.5}, {3, 3}}, 1},
        {"Y ohne Zahl nie", {{1, nan}, {2, 2.5}, {3, 3}}, 1},
        {"von Hand markiert nie", {{1, 50, true}, {2, 2.5}, {3, 3}}, 1},
        {"Kurve durch alle Punkte", {{1, 1}, {2, 2}, {3, 3}}, -1},
        {"nur Y = 0", {{1, 0}, {2, 0}}, -1},
        {"leer", {}, -1},
    };
    for (const Fall& fall : faelle) {
        TDaten d = test::Datensatz(fall.Punkte);
        std::vector<bool> erwartet = Marken(d);
        if (fall.Erwartet >= 0)
            erwartet[static_cast<std::size_t>(fall.Erwartet)] = true;
        EXPECT_EQ(Ausschluss_Groesster(d, r), fall.Erwartet) << fall.Name;
        EXPECT_EQ(Marken(d), erwartet) << fall.Name;
    }
}

TEST_F(Ausschluss, GroessterUebergehtPunkteOhneKurvenwert)
{
    Anpassen({{1, std::exp(1.0)}, {2, std::exp(2.0)}, {3, std::exp(3.0)}}, E_Regression);
    TDaten d = test::Datensatz({{1000, 1}, {1, 2}, {2, std::exp(2.0)}});
    EXPECT_EQ(Ausschluss_Groesster(d, r), 1);
}

TEST_F(Ausschluss, KeinWertUndUnbekannteRegel)
{
    Anpassen({{1, 1}, {2, 2}, {3, 3}}, L_Regression);
    TDaten d = test::Datensatz({{1, 1, true}, {2, 20}, {3, 3, true}});
    Ausschluss_Anwenden(d, r, -1);
    Ausschluss_Anwenden(d, r, 5);
    EXPECT_EQ(Marken(d), (std::vector<bool>{true, false, true}));
    Ausschluss_Anwenden(d, r, Groesster_Ausreisser);
    EXPECT_EQ(Marken(d), (std::vector<bool>{true, true, true}));
    Ausschluss_Anwenden(d, r, Kein_Wert);
    EXPECT_EQ(d.AnzahlAusschluss(), 0);
}

TEST_F(Ausschluss, ListeDerAusgeschlossenen)
{
    Anpassen({{1, 1}, {2, 2}, {3, 3}}, L_Regression);
    const TDaten d = test::Datensatz({{1, 1}, {2.5, 7.25, true}, {3, 3}, {4, -1, true}});
    const Ausgabeformate formate{Festkomma, 1, Festkomma, 3, Allgmein, 0};
    const auto liste = Ausschluss_Liste(d, r, formate, Gebietsschema::Deutsch());
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste[0].Nummer, 1);
    EXPECT_EQ(liste[0].X, "2,5");
    EXPECT_EQ(liste[0].Y, "7,250");
    EXPECT_EQ(liste[0].F, "2,500");
    EXPECT_EQ(liste[1].Nummer, 3);
    EXPECT_EQ(liste[1].Y, "-1,000");
    EXPECT_TRUE(Ausschluss_Liste(test::Datensatz({{1, 1}}), r, formate).empty());
}

} // namespace
} // namespace fitwerk
