/*
 * Checks the cubic spline at two levels: the bare TSpline against knots worked out by hand, and
 * the spline as one model of TRegression. The direct tests go through one helper that sets the
 * knots, computes the second derivatives and hands back a spline ready to evaluate. The model
 * tests pass measured points through Setdaten and Set_Regression, then look at the texts, the
 * knots taken over and the curve. Degenerate knots must be refused with a message, while NaN in Y
 * passes through quietly.
 */
#include "regression/TSpline.h"

#include "base/Gebietsschema.h"
#include "base/Gleitkomma.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "regression/Knotenmodelle.h"
#include "support/Vergleich.h"

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace fitwerk {
namespace {

using test::Feld_Aus;

// Spline_Wert relies on the second derivatives, so Spline_Berechnen has to run after the knots are
// set and before any evaluation.
TSpline Spline_Durch(const TDynDoubleArray& x, const TDynDoubleArray& y)
{
    TSpline spline;
    spline.Spline_Daten_Setzen(x, y);
    spline.Spline_Berechnen();
    return spline;
}

struct Splinefall {
    const char* name;
    TDynDoubleArray x, y;
    TDynDoubleArray m;                            // expected second derivatives
    std::vector<std::pair<double, double>> werte; // x, expected Spline_Wert(x)
};

TEST(TSpline, BekannteKnotenUndWerte)
{
    // With the second derivative zero at both ends, three knots leave one equation: 4*m = 6*(-1 -
    // 1), so m = -3. At x = 0.5 this gives 0.5 + (0.125 - 0.5)*(-3)/6 = 0.6875. Outside the knots
    // the end cubic carries on: x = 3 gives -1, where the tangent at x = 2 would give -1.5.
    const std::vector<Splinefall> faelle = {
        {"drei Knoten", {0, 1, 2}, {0, 1, 0}, {0, -3, 0},
         {{0.5, 0.6875}, {1, 1}, {1.5, 0.6875}, {2, 0}, {3, -1}, {-1, -1}}},
        {"vier Knoten", {0, 1, 2, 3}, {0, 1, 0, 1}, {0, -4, 4, 0}, {{0.5, 0.75}, {1.5, 0.5}, {2.5, 0.25}}},
        // Points on a line: every second derivative vanishes and the line continues outside.
        {"Gerade", {-2, 0.5, 1, 4, 7.25}, {-3, 2, 3, 9, 15.5}, {0, 0, 0, 0, 0},
         {{-10, -19}, {0, 1}, {2, 5}, {100, 201}}},
    };
    for (const Splinefall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TSpline spline = Spline_Durch(fall.x, fall.y);
        // Must stop the test on a mismatch, because the loop below indexes Spline_M by the
        // expected size.
        ASSERT_EQ(spline.Spline_M.size(), fall.m.size());
        for (std::size_t i = 0; i < fall.m.size(); ++i)
            EXPECT_NAHE(spline.Spline_M[i], fall.m[i]);
        for (const auto& [x, y] : fall.werte)
            EXPECT_NAHE(spline.Spline_Wert(x), y) << "x = " << x;
    }
}

TEST(TSpline, GehtDurchJedenKnotenUndIstGlatt)
{
    std::mt19937 zufall(4711);
    // Steps of at least 0.01 keep X strictly increasing and far wider than the h = 1e-7 used
    // below, so both differences stay within the intervals next to their knot.
    std::uniform_real_distribution<double> schritt(0.01, 3.0), wert(-50.0, 50.0);
    TDynDoubleArray x, y;
    double xi = -7.0;
    for (int i = 0; i < 40; ++i) {
        x.push_back(xi);
        y.push_back(wert(zufall));
        xi += schritt(zufall);
    }
    const TSpline spline = Spline_Durch(x, y);
    EXPECT_EQ(spline.Spline_M.front(), 0.0);
    EXPECT_EQ(spline.Spline_M.back(), 0.0);
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NAHE_TOL(spline.Spline_Wert(x[i]), y[i], 1e-12, 1e-11) << "Knoten " << i;
    // Continuous at the inner knots from both sides (first derivative by differences).
    const double h = 1e-7;
    for (std::size_t i = 1; i + 1 < x.size(); ++i) {
        const double links = (spline.Spline_Wert(x[i]) - spline.Spline_Wert(x[i] - h)) / h;
        const double rechts = (spline.Spline_Wert(x[i] + h) - spline.Spline_Wert(x[i])) / h;
        // Even on a smooth curve the two quotients differ by about h times the second derivative,
        // hence a much wider tolerance than for the values.
        EXPECT_NAHE_TOL(links, rechts, 1e-4, 1e-3) << "Knoten " << i;
    }
}

TEST(TSpline, NaNWirdStillDurchgereicht)
{
    const TSpline spline = Spline_Durch({0, 1, 2}, {0, std::numeric_limits<double>::quiet_NaN(), 0});
    // Clearing after the first spline is built leaves its computation with NaN out of the final
    // check, which covers both evaluations and the building of the second spline.
    Gleitkomma_Loeschen();
    EXPECT_TRUE(std::isnan(spline.Spline_Wert(0.5)));
    const TSpline gut = Spline_Durch({0, 1, 2}, {0, 1, 0});
    EXPECT_TRUE(std::isnan(gut.Spline_Wert(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_FALSE(Gleitkomma_Fehler());
}

class SplineRegression : public ::testing::Test {
protected:
    void SetUp() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }
    TRegression regression;
};

TEST_F(SplineRegression, ModellTexteUndFunktion)
{
    // The excluded point would bend the curve if it were a knot.
    regression.Setdaten(Feld_Aus({{0, 0}, {0.5, 40, true}, {1, 1}, {2, 0}}));
    ASSERT_EQ(regression.Set_Regression(Spline_Regression), "");
    EXPECT_EQ(regression.Funcstr(), "Splines");
    EXPECT_EQ(regression.Gleichung(), "Y = dynamisch");
    EXPECT_EQ(regression.Art(), "Splines ");
    EXPECT_EQ(regression.FunktionsArt(), Funktionsart::Spline);
    // Only the included points become knots, which makes this the three-knot curve of the direct
    // test, with 0.6875 at 0.5 and 1.5.
    EXPECT_EQ(regression.Spline().Spline_X(), (TDynDoubleArray{0, 1, 2}));
    EXPECT_EQ(regression.N2(), 3);
    EXPECT_EQ(regression.Ausgeschlossen(), 1);
    EXPECT_NAHE(regression.Funktion(0.5), 0.6875);
    EXPECT_NAHE(regression.Funktion(1.5), 0.6875);
    // The spline model offers no inverse: the answer is 0.0 even for a Y that the curve reaches.
    EXPECT_NAHE(regression.Umkehrfunktion(0.6875), 0.0);
    EXPECT_NAHE(regression.Umkehrfunktion(-3.0), 0.0);
}

// A suite name of its own is needed, since GoogleTest does not allow TEST and TEST_F in the same
// suite.
TEST(SplineRegressionAbgelehnt, EntarteteKnoten)
{
    const char* zuwenig =
        "Spline Regression\r\nFehler : Mindestens 3 Meßwerte mit verschiedenen X Werten sind nötig !";
    const char* gleich = "Spline Regression\r\nFehler : Die X Werte müssen verschieden sein !";
    // Too few included points and X out of order have separate messages. Falling X is refused like
    // equal X, so points must arrive in ascending order.
    const std::vector<test::Abgelehnt> faelle = {
        {"ohne Punkt", Spline_Regression, {}, zuwenig},
        {"zwei Punkte", Spline_Regression, {{0, 1}, {1, 2}}, zuwenig},
        {"dritter Punkt ausgeschlossen", Spline_Regression, {{0, 1}, {1, 2}, {2, 3, true}}, zuwenig},
        {"gleiches X", Spline_Regression, {{0, 1}, {1, 2}, {1, 3}, {2, 4}}, gleich},
        {"fallendes X", Spline_Regression, {{0, 1}, {2, 2}, {1, 3}}, gleich},
    };
    for (const test::Abgelehnt& fall : faelle)
        test::Ablehnung_Pruefen(fall);
}

TEST_F(SplineRegression, EngeKnotenSindErlaubt)
{
    // Closer than the sums step's repetition limit, but still strictly increasing.
    regression.Setdaten(Feld_Aus({{0, 0}, {1, 1}, {1 + 1e-9, 1}, {2, 0}}));
    EXPECT_EQ(regression.Set_Regression(Spline_Regression), "");
    EXPECT_EQ(regression.Paralellbestimmungen(), 1);
    EXPECT_NAHE_TOL(regression.Funktion(1.0), 1.0, 1e-9, 1e-9);
}

TEST(SplineRegressionAbgelehnt, NaNAlsX)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with both neighbours, so it cannot pass as increasing and shares the
    // message for equal X.
    test::NaN_Als_X_Pruefen(Spline_Regression, {{0, 1}, {nan, 2}, {2, 3}},
                            "Spline Regression\r\nFehler : Die X Werte müssen verschieden sein !");
}

} // namespace
} // namespace fitwerk
