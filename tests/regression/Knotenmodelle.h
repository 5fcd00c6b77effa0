#pragma once

// Helpers shared by the tests of the spline, polynomial and Newton models.

#include "base/Gleitkomma.h"
#include "data/Werttyp.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fitwerk::test {

struct Punkt {
    double x;
    double y;
    bool aus = false;
};

inline Wertefeld Feld_Aus(const std::vector<Punkt>& punkte)
{
    Wertefeld feld;
    for (const Punkt& p : punkte)
        feld.push_back(Werttyp{p.x, p.y, p.aus});
    return feld;
}

// Everything a refused model must leave as it was.
struct Modellstand {
    std::string art, funcstr, gleichung;
    Funktionsart funktion = Funktionsart::Null;
    double varianz = 0, standard_x = 0, standard_y = 0;
    std::vector<double> spline_x, spline_y, spline_m, newton_c;
    std::array<double, TPolynom::Maximalgrad + 1> polynom_c{};
    int polynomgrad = 0;

    explicit Modellstand(const TRegression& r)
        : art(r.Art()), funcstr(r.Funcstr()), gleichung(r.Gleichung()), funktion(r.FunktionsArt()),
          varianz(r.Varianz()), standard_x(r.Standard_X()), standard_y(r.Standard_Y()),
          spline_x(r.Spline().Spline_X()), spline_y(r.Spline().Spline_Y()),
          spline_m(r.Spline().Spline_M), newton_c(r.Newton().Newton_C), polynom_c(r.Polynom().Polynom_C),
          polynomgrad(r.Polynomgrad())
    {
    }
    bool operator==(const Modellstand&) const = default;
};

// A data set a model refuses: it must return its message and change nothing, neither
// the previous model (a spline through four knots) nor the module tables.
struct Abgelehnt {
    const char* name;
    int modus;
    std::vector<Punkt> punkte;
    const char* meldung;
    std::uint8_t polynomgrad = 0;
};

inline void Ablehnung_Pruefen(const Abgelehnt& fall)
{
    SCOPED_TRACE(fall.name);
    TRegression r;
    r.Setdaten(Feld_Aus({{0, 0}, {1, 1}, {2, 0}, {3, 1}}));
    ASSERT_EQ(r.Set_Regression(Spline_Regression), "");
    r.SetPolynomgrad(fall.polynomgrad);
    const Modellstand vorher(r);
    r.Setdaten(Feld_Aus(fall.punkte));
    Gleitkomma_Loeschen();
    EXPECT_EQ(r.Set_Regression(fall.modus), fall.meldung);
    EXPECT_FALSE(Gleitkomma_Fehler());
    EXPECT_EQ(r.Mode(), fall.modus);
    EXPECT_TRUE(Modellstand(r) == vorher);
    EXPECT_EQ(r.FunktionsArt(), Funktionsart::Spline);
    EXPECT_NAHE(r.Funktion(0.5), 0.75); // still the spline of before
}

// A NaN typed as X cannot be ordered: the sums step may already stop with the invalid
// operation fault; if it lets the NaN through, the model refuses it like a repeated X.
// Either way the previous model stays.
inline void NaN_Als_X_Pruefen(int modus, const std::vector<Punkt>& punkte, const char* meldung)
{
    TRegression r;
    r.Setdaten(Feld_Aus({{0, 0}, {1, 1}, {2, 0}, {3, 1}}));
    ASSERT_EQ(r.Set_Regression(Spline_Regression), "");
    const Modellstand vorher(r);
    r.Setdaten(Feld_Aus(punkte));
    try {
        EXPECT_EQ(r.Set_Regression(modus), meldung);
    } catch (const EGleitkomma& fehler) {
        EXPECT_STREQ(fehler.what(), Text_Ungueltig);
    }
    EXPECT_FALSE(Gleitkomma_Fehler());
    EXPECT_TRUE(Modellstand(r) == vorher);
}

} // namespace fitwerk::test
