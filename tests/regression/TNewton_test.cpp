#include "regression/TNewton.h"

#include "base/Gebietsschema.h"
#include "base/Gleitkomma.h"
#include "regression/Knotenmodelle.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "support/Vergleich.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace fitwerk {
namespace {

using test::Feld_Aus;

TNewton Newton_Durch(const TDynDoubleArray& x, const TDynDoubleArray& y)
{
    TNewton newton;
    EXPECT_TRUE(newton.Newton_Koeffizienten(x, y));
    return newton;
}

// The textbook computation with the full n x n table of divided differences, as a
// yardstick for the one-diagonal version.
TDynDoubleArray Newton_Mit_Tabelle(const TDynDoubleArray& x, const TDynDoubleArray& y)
{
    const std::size_t n = x.size();
    std::vector<std::vector<long double>> d(n, std::vector<long double>(n, 0.0L));
    std::vector<long double> p(n, 0.0L);
    TDynDoubleArray c(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        d[0][i] = y[i];
        for (std::size_t j = 1; j <= i; ++j)
            d[j][i - j] = (d[j - 1][i - j + 1] - d[j - 1][i - j])
                          / (static_cast<long double>(x[i]) - static_cast<long double>(x[i - j]));
        if (i == 0) {
            p[0] = 1.0L;
        } else {
            for (std::size_t k = i; k >= 1; --k)
                p[k] = p[k - 1] - p[k] * static_cast<long double>(x[i - 1]);
            p[0] = -static_cast<long double>(x[i - 1]) * p[0];
        }
        for (std::size_t k = 0; k <= i; ++k)
            c[k] = static_cast<double>(c[k] + p[k] * d[i][0]);
    }
    return c;
}

struct Newtonfall {
    const char* name;
    TDynDoubleArray x, y, c;
    std::vector<std::pair<double, double>> werte;
    const char* gleichung;
};

TEST(TNewton, BekannteKoeffizientenWerteUndGleichung)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    const std::vector<Newtonfall> faelle = {
        {"Parabel", {0, 1, 2}, {1, 3, 7}, {1, 1, 1}, {{3, 13}, {-1, 1}, {0.5, 1.75}}, "1+1*x^1 + 1*x^2 + "},
        {"ein Punkt", {2.5}, {-1.5}, {-1.5}, {{-100, -1.5}, {0, -1.5}, {7, -1.5}}, "-1,5+"},
        {"Gerade", {-1, 3}, {0, 2}, {0.5, 0.5}, {{1, 1}, {0, 0.5}}, "0,5+0,5*x^1 + "},
        {"kubisch", {-1, 0, 1, 2}, {-1, 0, 1, 8}, {0, 0, 0, 1}, {{3, 27}, {-2, -8}}, "0+0*x^1 + 0*x^2 + 1*x^3 + "},
    };
    for (const Newtonfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TNewton newton = Newton_Durch(fall.x, fall.y);
        ASSERT_EQ(newton.Newton_C.size(), fall.c.size());
        for (std::size_t i = 0; i < fall.c.size(); ++i)
            EXPECT_NAHE(newton.Newton_C[i], fall.c[i]) << "c" << i;
        for (const auto& [x, y] : fall.werte)
            EXPECT_NAHE(newton.Newton_Wert(x), y) << "x = " << x;
        EXPECT_EQ(newton.Newton_Gleichung(), fall.gleichung);
    }
}

TEST(TNewton, GleicheBitsWieDieVolleTabelle)
{
    std::mt19937 zufall(20240);
    std::uniform_real_distribution<double> verteilung(-3.0, 3.0);
    for (int runde = 0; runde < 4; ++runde) {
        TDynDoubleArray x(30), y(30);
        for (double& xi : x)
            xi = verteilung(zufall);
        for (double& yi : y)
            yi = 10.0 * verteilung(zufall);
        std::sort(x.begin(), x.end());
        if (runde % 2 == 1)
            std::reverse(x.begin(), x.end()); // the order of the knots does not matter here
        const TNewton newton = Newton_Durch(x, y);
        const TDynDoubleArray erwartet = Newton_Mit_Tabelle(x, y);
        ASSERT_EQ(newton.Newton_C.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(newton.Newton_C[i]), std::bit_cast<std::uint64_t>(erwartet[i]))
                << "Runde " << runde << ", c" << i << ": " << newton.Newton_C[i] << " / " << erwartet[i];
    }
}

TEST(TNewton, GehtDurchJedenKnoten)
{
    const TDynDoubleArray x = {-2, -1.25, -0.5, 0, 0.75, 1.5, 2};
    const TDynDoubleArray y = {3, -1, 4, 1, -5, 9, 2};
    const TNewton newton = Newton_Durch(x, y);
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NAHE_TOL(newton.Newton_Wert(x[i]), y[i], 1e-10, 1e-10) << "Knoten " << i;
}

TEST(NewtonRegression, ZwanzigtausendKnoten)
{
    // Dyadic X on a line: every divided difference is exact, so the coefficients are
    // exactly those of the line while the basis products stay finite.
    Systemformat_Setzen(Gebietsschema::Deutsch());
    constexpr std::size_t n = 20000;
    std::vector<test::Punkt> punkte(n);
    for (std::size_t k = 0; k < n; ++k) {
        punkte[k].x = std::ldexp(static_cast<double>(k), -15);
        punkte[k].y = 1.0 + punkte[k].x;
    }
    TRegression regression;
    regression.Setdaten(Feld_Aus(punkte));
    ASSERT_EQ(regression.Set_Regression(NewtonInterpolynome), "");
    const TDynDoubleArray& c = regression.Newton().Newton_C;
    ASSERT_EQ(c.size(), n);
    EXPECT_NAHE(c[0], 1.0);
    EXPECT_NAHE(c[1], 1.0);
    EXPECT_EQ(std::count(c.begin() + 2, c.end(), 0.0), static_cast<std::ptrdiff_t>(n - 2));
    EXPECT_EQ(regression.Gleichung().rfind("1+1*x^1 + 0*x^2 + ", 0), 0u);
    EXPECT_NAHE(regression.Funktion(0.25), 1.25);
}

TEST(NewtonRegression, ModellTexteUndFunktion)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    TRegression regression;
    regression.Setdaten(Feld_Aus({{0, 1}, {0.5, 100, true}, {1, 3}, {2, 7}, {2.5, -4, true}}));
    ASSERT_EQ(regression.Set_Regression(NewtonInterpolynome), "");
    EXPECT_EQ(regression.Funcstr(), "Interpolynome");
    EXPECT_EQ(regression.Art(), "Polynomregression ");
    // One term for each included point.
    EXPECT_EQ(regression.Gleichung(), "1+1*x^1 + 1*x^2 + ");
    EXPECT_EQ(regression.FunktionsArt(), Funktionsart::Newton);
    EXPECT_EQ(regression.Ausgeschlossen(), 2);
    EXPECT_NAHE(regression.Funktion(3), 13.0);
    EXPECT_NAHE(regression.Umkehrfunktion(13), 0.0);
}

TEST(NewtonRegressionAbgelehnt, EntarteteKnoten)
{
    const char* leer = "Newton Interpolation\r\nFehler : Es ist kein Meßwert eingeschlossen !";
    const char* gleich = "Newton Interpolation\r\nFehler : Die X Werte müssen verschieden sein !";
    const std::vector<test::Abgelehnt> faelle = {
        {"ohne Punkt", NewtonInterpolynome, {}, leer},
        {"alles ausgeschlossen", NewtonInterpolynome, {{0, 1, true}, {1, 1, true}}, leer},
        {"gleiches X", NewtonInterpolynome, {{0, 1}, {1, 2}, {1, 3}}, gleich},
        {"gleiches X, ein ausgeschlossener Punkt dazwischen", NewtonInterpolynome,
         {{1, 2}, {1.5, 3, true}, {1, 3}}, gleich},
    };
    for (const test::Abgelehnt& fall : faelle)
        test::Ablehnung_Pruefen(fall);
}

TEST(NewtonRegressionAbgelehnt, KoeffizientenAusserhalbDesZahlenbereichs)
{
    // Fifty thousand noisy points: the power coefficients overflow within the first few
    // hundred knots, and the model is refused there instead of after n^2 steps. The fit
    // in force before stays in force.
    const char* meldung = "Newton Interpolation\r\nFehler : Die Koeffizienten des Polynoms übersteigen den Zahlenbereich !";
    std::mt19937 zufall(5);
    std::normal_distribution<double> rauschen(0.0, 0.5);
    for (const double schritt : {1.0, 1e-4}) {
        std::vector<test::Punkt> punkte(50000);
        for (std::size_t k = 0; k < punkte.size(); ++k)
            punkte[k] = {schritt * static_cast<double>(k), 20.0 + rauschen(zufall)};
        TRegression regression;
        regression.Setdaten(Feld_Aus({{0, 1}, {1, 3}, {2, 7}}));
        ASSERT_EQ(regression.Set_Regression(NewtonInterpolynome), "");
        regression.Setdaten(Feld_Aus(punkte));
        EXPECT_EQ(regression.Set_Regression(NewtonInterpolynome), meldung) << "Schritt " << schritt;
        EXPECT_FALSE(Gleitkomma_Fehler());
        EXPECT_EQ(regression.Newton().Newton_C.size(), 3u);
        EXPECT_NAHE(regression.Funktion(3), 13.0);
    }

    TNewton newton;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(newton.Newton_Koeffizienten({0, 1, 2}, {inf, 1, inf}));
    EXPECT_TRUE(newton.Newton_C.empty());
}

TEST(NewtonRegressionAbgelehnt, NaNAlsX)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    test::NaN_Als_X_Pruefen(NewtonInterpolynome, {{nan, 1}, {1, 2}},
                            "Newton Interpolation\r\nFehler : Die X Werte müssen verschieden sein !");
}

} // namespace
} // namespace fitwerk
