#include "data/Spaltentransformation.h"

#include "base/Gleitkomma.h"
#include "data/TDaten.h"
#include "support/Datensatz.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace fitwerk {
namespace {

using S = Datenspalte;
using T = Transformation;

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

TDaten Reihe(const Wertefeld& punkte)
{
    TDaten d = test::Datensatz(punkte);
    d.DimensionX = "t [s]";
    d.DimensionY = "s [m]";
    d.Titel = "Fall";
    return d;
}

void Gleich(const TDaten& d, const Wertefeld& erwartet, const char* name)
{
    ASSERT_EQ(d.Anzahl(), static_cast<int>(erwartet.size())) << name;
    for (int i = 0; i < d.Anzahl(); ++i) {
        const Werttyp& e = erwartet[static_cast<std::size_t>(i)];
        EXPECT_NAHE(d.GetX(i), e.X) << name << " Punkt " << i;
        EXPECT_NAHE(d.GetY(i), e.Y) << name << " Punkt " << i;
        EXPECT_EQ(d.GetAusschluss(i), e.Ausschluss) << name << " Punkt " << i;
    }
    EXPECT_EQ(d.DimensionX, "t [s]");
    EXPECT_EQ(d.DimensionY, "s [m]");
    EXPECT_EQ(d.Titel, "Fall");
}

TEST(Spaltentransformation, JedeArtUeberAllePunkte)
{
    struct Fall {
        const char* Name;
        S Spalte;
        T Art;
        Wertefeld Vorher;
        Wertefeld Nachher;
    };
    const double e = std::exp(1.0);
    const Fall faelle[] = {
        {"Wurzel X", S::X, T::Wurzel, {{1, 5}, {4, 6, true}, {9, 7}}, {{1, 5}, {2, 6, true}, {3, 7}}},
        {"Quadrat X behaelt die Reihenfolge", S::X, T::Quadrieren, {{-2, 1}, {1, 2}}, {{4, 1}, {1, 2}}},
        {"Log X", S::X, T::Logarithmus, {{1, 0}, {e, -1}}, {{0, 0}, {1, -1}}},
        {"Exp X", S::X, T::Exponential, {{0, 3}, {-1, 3}}, {{1, 3}, {1 / e, 3}}},
        {"Wurzel Y bei negativem X", S::Y, T::Wurzel, {{-3, 16}, {-1, 0.25}}, {{-3, 4}, {-1, 0.5}}},
        {"Quadrat Y", S::Y, T::Quadrieren, {{1, -3}, {2, 0.5, true}}, {{1, 9}, {2, 0.25, true}}},
        {"Log Y", S::Y, T::Logarithmus, {{1, 1}, {2, e * e}}, {{1, 0}, {2, 2}}},
        {"Exp Y", S::Y, T::Exponential, {{5, 0}, {6, 2}}, {{5, 1}, {6, e * e}}},
        {"NaN bleibt NaN", S::X, T::Wurzel, {{Nan, 1}, {4, 2}}, {{Nan, 1}, {2, 2}}},
        {"leer", S::Y, T::Logarithmus, {}, {}},
    };
    for (const Fall& fall : faelle) {
        TDaten d = Reihe(fall.Vorher);
        EXPECT_TRUE(Spalte_Transformieren(d, fall.Spalte, fall.Art)) << fall.Name;
        Gleich(d, fall.Nachher, fall.Name);
    }
}

TEST(Spaltentransformation, WurzelUndLogarithmusVerweigert)
{
    struct Fall {
        const char* Name;
        S Spalte;
        Wertefeld Punkte;
    };
    const Fall faelle[] = {
        {"X = 0", S::X, {{0, 1}, {2, 2}}},
        {"ausgeschlossenes X = -1", S::X, {{-1, 1, true}, {2, 2}}},
        {"Y = -0", S::Y, {{1, 1}, {2, -0.0}}},
        {"negatives Y, X positiv", S::Y, {{1, -5}, {2, 2}}},
    };
    for (const Fall& fall : faelle) {
        for (T art : {T::Wurzel, T::Logarithmus}) {
            TDaten d = Reihe(fall.Punkte);
            EXPECT_FALSE(Werte_Positiv(d, fall.Spalte)) << fall.Name;
            EXPECT_FALSE(Spalte_Transformieren(d, fall.Spalte, art)) << fall.Name;
            Gleich(d, fall.Punkte, fall.Name);
        }
        // Squares and exponentials do not ask.
        TDaten d = Reihe(fall.Punkte);
        EXPECT_TRUE(Spalte_Transformieren(d, fall.Spalte, T::Quadrieren)) << fall.Name;
    }
    // Only the column transformed counts; NaN does not count against it.
    EXPECT_TRUE(Werte_Positiv(Reihe({{-1, 2}, {0, Nan}}), S::Y));
    EXPECT_TRUE(Werte_Positiv(Reihe({}), S::X));
}

TEST(Spaltentransformation, UeberlaufLaesstDatenUnveraendert)
{
    struct Fall {
        S Spalte;
        T Art;
        Wertefeld Punkte;
    };
    const Fall faelle[] = {
        {S::X, T::Exponential, {{1, 1}, {2, 2}, {800, 3}}},
        {S::Y, T::Quadrieren, {{1, 1}, {2, 1e200}, {3, 2}}},
    };
    for (const Fall& fall : faelle) {
        TDaten d = Reihe(fall.Punkte);
        try {
            Spalte_Transformieren(d, fall.Spalte, fall.Art);
            ADD_FAILURE() << "kein Fehler";
        } catch (const EGleitkomma& fehler) {
            EXPECT_STREQ(fehler.what(), "Gleitkommaüberlauf");
        }
        Gleich(d, fall.Punkte, "Ueberlauf");
    }
}

TEST(Spaltentransformation, Meldungen)
{
    EXPECT_EQ(Meldung_Nicht_Positiv(S::X, T::Wurzel),
              "Mindestens ein X Wert ist kleiner oder gleich Null. Radizieren ist nicht möglich!");
    EXPECT_EQ(Meldung_Nicht_Positiv(S::X, T::Logarithmus),
              "Mindestens ein X Wert ist kleiner oder gleich Null. Logarithmierein ist nicht möglich!");
    EXPECT_EQ(Meldung_Nicht_Positiv(S::Y, T::Wurzel),
              "Mindestens ein Y Wert ist kleiner oder gleich Null. Radizieren ist nicht möglich!");
    EXPECT_EQ(Meldung_Nicht_Positiv(S::Y, T::Logarithmus),
              "Mindestens ein Y Wert ist kleiner oder gleich Null. Logarithmierein ist nicht möglich!");
}

} // namespace
} // namespace fitwerk
