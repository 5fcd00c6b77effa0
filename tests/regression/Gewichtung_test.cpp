#include "regression/Gewichtung.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fitwerk;

TEST(Gewichtung, SchluesselHinUndZurueck)
{
    for (Gewichtung g : Alle_Gewichtungen)
        EXPECT_EQ(Gewichtung_Lesen(Gewichtungsschluessel(g)), g);
    EXPECT_FALSE(Gewichtung_Lesen("1/u²").has_value());
    EXPECT_FALSE(Gewichtung_Lesen("").has_value());
    EXPECT_STREQ(Gewichtungsname(Gewichtung::X2), "1/x²");
}

TEST(Gewichtung, PunktgewichteUndWoSieFehlen)
{
    const Werttyp p{-2.0, 0.5, false, 0.25};
    struct Fall {
        Gewichtung g;
        double w; // NaN: the point cannot be weighted so
    } faelle[] = {{Gewichtung::Keine, 1.0}, {Gewichtung::U2, 16.0}, {Gewichtung::X, NAN},
                  {Gewichtung::X2, 0.25},   {Gewichtung::Y, 2.0},   {Gewichtung::Y2, 4.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Gewichtungsschluessel(f.g));
        const double w = Punktgewicht(p, f.g);
        if (std::isnan(f.w))
            EXPECT_TRUE(std::isnan(w));
        else
            EXPECT_EQ(w, f.w);
    }
    EXPECT_TRUE(std::isnan(Punktgewicht(Werttyp{1.0, 1.0}, Gewichtung::U2))); // no u
    EXPECT_TRUE(std::isnan(Punktgewicht(Werttyp{1.0, 1.0, false, 1e-200}, Gewichtung::U2))); // 1e400
}

TEST(Gewichtung, PruefungNenntBedingungUndUebergehtAusgeschlossene)
{
    const Wertefeld punkte{{1, 2, false, 0.1}, {2, 0, true}, {3, 4, false, 0.2}};
    EXPECT_FALSE(Gewichtung_Pruefen(punkte, Gewichtung::U2).has_value());
    EXPECT_FALSE(Gewichtung_Pruefen(punkte, Gewichtung::Y2).has_value()); // Y = 0 is excluded
    Wertefeld ohne_u = punkte;
    ohne_u[2].U = 0;
    EXPECT_EQ(Gewichtung_Pruefen(ohne_u, Gewichtung::U2),
              "Die Gewichtung 1/u² braucht für jeden einbezogenen Punkt eine Messunsicherheit u(Y) (und ein "
              "endliches Gewicht).");
}
