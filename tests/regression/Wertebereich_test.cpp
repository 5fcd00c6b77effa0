// Numbers at the edges of the value range: polynomials far from zero, constant Y, huge and
// tiny values, and what the search leaves. References are exact rational least squares on
// the same double inputs (40 digits).
#include "base/Gebietsschema.h"
#include "regression/TRegression.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

namespace fitwerk {
namespace {

constexpr double Ys[] = {3.05, 3.23, 3.56, 3.8, 4.17, 4.53, 4.84, 5.23, 5.68, 6.01};

// Ten readings at X = offset + k, k = 0 … 9 (every X an exact double).
Wertefeld Reihe(double offset)
{
    Wertefeld punkte;
    for (int k = 0; k < 10; ++k)
        punkte.push_back({offset + k, Ys[k]});
    return punkte;
}

class Wertebereich : public ::testing::Test {
protected:
    void SetUp() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }

    std::string Rechne(const Wertefeld& punkte, int art, int grad = 0)
    {
        r.Setdaten(punkte);
        r.SetPolynomgrad(static_cast<std::uint8_t>(grad));
        return r.Set_Regression(art);
    }

    TRegression r;
};

// R² does not depend on where X starts; far from zero the plain coefficients cancel every
// digit, so R² and the curve must come from the centred powers.
TEST_F(Wertebereich, PolynomeFernVomNullpunkt)
{
    const struct {
        double offset;
        int art, grad;
        double r2, wert;
    } faelle[] = {
        {0, Q_Regression, 0, 0.99890928931643852919, 4.3265625},
        {1e6, Q_Regression, 0, 0.99890928931643852919, 4.3265625},
        {1.6e9, Q_Regression, 0, 0.99890928931643852919, 4.3265625},
        {1.6e9, Poly_Regress, 3, 0.99921675526095579573, 4.3265625},
        {2000, Poly_Regress, 5, 0.9994366653814888746, 4.3276171875000000195},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(Rechne(Reihe(f.offset), f.art, f.grad), "") << f.offset;
        EXPECT_NAHE_TOL(r.R2(), f.r2, 1e-13, 0) << f.offset << " " << f.grad;
        EXPECT_NAHE_TOL(r.R2_Y(), f.r2, 1e-13, 0) << f.offset << " " << f.grad;
        // the fitted value between the fifth and sixth reading does not depend on the offset
        EXPECT_NAHE_TOL(r.Funktion(f.offset + 4.5), f.wert, 1e-13, 0) << f.offset << " " << f.grad;
    }
}

// Curve, band and inverse of the time-stamp parabola and cubic, against exact values.
TEST_F(Wertebereich, ZeitstempelBandUndUmkehrung)
{
    const double x = 1.6e9 + 4.5;
    ASSERT_EQ(Rechne(Reihe(1.6e9), Q_Regression), "");
    // the plain coefficients are shown as they are
    EXPECT_NAHE_TOL(r.C(), 0.010113636363636351592, 1e-9, 0);
    // the 97.5 % band: t(7, 0.9875)·s·√(1 + φᵀ(AᵀA)⁻¹φ)
    auto band = r.Band(x, 2);
    ASSERT_TRUE(band);
    EXPECT_NAHE_TOL(band->Oben - 4.3265625, 0.12079031158870791375, 1e-9, 0);
    EXPECT_NAHE_TOL(4.3265625 - band->Unten, 0.12079031158870791375, 1e-9, 0);
    // the vertex lies at k = −12.2, so the root with the positive square root is k = 4.5
    EXPECT_NAHE_TOL(r.Umkehrfunktion(4.3265625), x, 1e-15, 0);

    ASSERT_EQ(Rechne(Reihe(1.6e9), Poly_Regress, 3), "");
    EXPECT_NAHE_TOL(r.Funktion(x), 4.3265625, 1e-13, 0);
    band = r.Band(x, 2);
    ASSERT_TRUE(band);
    EXPECT_NAHE_TOL(band->Oben - 4.3265625, 0.11551948682102315333, 1e-9, 0);
    EXPECT_NAHE_TOL(r.Varianz(), 0.0012321484071484058667, 1e-11, 0);
}

// A large system (120000 points, degree 5) is decomposed in double and refined in long
// double: the coefficients of exact rational least squares on the same inputs.
TEST_F(Wertebereich, GrossesSystemDoppeltGenauZerlegt)
{
    Wertefeld punkte;
    for (int k = 0; k < 120000; ++k)
        punkte.push_back({k / 64.0, ((k * 7919) % 1000) / 100.0 + 0.001 * k});
    ASSERT_EQ(Rechne(punkte, Poly_Regress, 5), "");
    const double c[] = {4.9951059027376631601, 0.063998857620704706301, 3.7590389164958139421e-9,
                        -5.1502028644891089512e-12, 3.0922530197556342702e-15, -6.7227650772028465107e-19};
    for (int k = 0; k <= 5; ++k)
        EXPECT_NAHE_TOL(r.Polynom().Polynom_C[static_cast<std::size_t>(k)], c[k], 1e-11, 0) << k;
    EXPECT_NAHE_TOL(r.Funktion(1000.25), 69.010992319194989388, 1e-14, 0);
}

// Every Y equal: the least-squares curve is the constant, R and R² are undefined.
TEST_F(Wertebereich, AlleYGleich)
{
    const Wertefeld punkte = {{1, 5}, {2, 5}, {3, 5}, {4, 5}};
    for (const int art : {L_Regression, Ln_Regression, E_Regression, E2_Regression, P_Regression, I_Regression,
                          Q_Regression, Poly_Regress, Suche_Regression}) {
        ASSERT_EQ(Rechne(punkte, art, 2), "") << art;
        for (const double x : {1.0, 2.5, 4.0})
            EXPECT_NAHE_TOL(r.Funktion(x), 5.0, 1e-14, 0) << art << " " << x;
        EXPECT_TRUE(std::isnan(r.Regression())) << art;
        EXPECT_TRUE(std::isnan(r.R2())) << art;
        EXPECT_TRUE(std::isnan(r.R2_Y())) << art;
    }
    EXPECT_EQ(r.Mode(), L_Regression); // the search keeps the first of equals
    EXPECT_EQ(r.Gleichung(), "Y = 5,000 + 0,000*x");
    EXPECT_EQ(r.Varianz(), 0.0);
    Rechne(punkte, E2_Regression);
    EXPECT_EQ(r.Gleichung(), "Y = 5,000 *1,000 * e(x)");
}

// Y in any unit, from 1e-300 to 1e300: every model fits, with the numbers of unit 1 scaled.
TEST_F(Wertebereich, RiesigeUndWinzigeWerte)
{
    // (1, 1), (2, 3), (3, 2), (4, 4): A = 0.5, B = 0.8, s² = 0.9, R = 0.8.
    for (const double faktor : {1e-300, 1e-160, 1e160, 1e300}) {
        const Wertefeld punkte = {{1, 1 * faktor}, {2, 3 * faktor}, {3, 2 * faktor}, {4, 4 * faktor}};
        for (int art = L_Regression; art <= Q_Regression; ++art)
            EXPECT_EQ(Rechne(punkte, art), "") << faktor << " " << art;
        ASSERT_EQ(Rechne(punkte, L_Regression), "");
        EXPECT_NAHE_TOL(r.B(), 0.8 * faktor, 1e-14, 0) << faktor;
        EXPECT_NAHE_TOL(r.Regression(), 0.8, 1e-14, 0) << faktor;
        EXPECT_NAHE_TOL(r.Standard_X(), std::sqrt(0.9) * faktor, 1e-14, 0) << faktor;
        ASSERT_EQ(Rechne(punkte, Poly_Regress, 2), "");
        EXPECT_NAHE_TOL(r.Funktion(2.5), 2.5 * faktor, 1e-13, 0) << faktor;
        EXPECT_EQ(Rechne(punkte, Suche_Regression), "") << faktor;
    }
    // X far beyond 1e100: no fourth powers are formed any more
    ASSERT_EQ(Rechne({{1e100, 1}, {2e100, 2}, {4e100, 4}}, L_Regression), "");
    EXPECT_NAHE_TOL(r.B(), 1e-100, 1e-14, 0);
}

// The transformed models report the R² of their straight line and, beside it, R² in Y.
TEST_F(Wertebereich, R2InY)
{
    const Wertefeld punkte = {{1, 2}, {2, 3}, {3, 7}, {4, 15}, {5, 29}};
    ASSERT_EQ(Rechne(punkte, E_Regression), "");
    EXPECT_NAHE_TOL(r.R2(), 0.99056251300816230812, 1e-13, 0);
    EXPECT_NAHE_TOL(r.R2_Y(), 0.99792216288916228521, 1e-13, 0);
    ASSERT_EQ(Rechne(punkte, P_Regression), "");
    EXPECT_NAHE_TOL(r.R2(), 0.90766747740514546885, 1e-13, 0);
    EXPECT_NAHE_TOL(r.R2_Y(), 0.8570013917125912097, 1e-13, 0);
    // Y against ln X is a line in Y already: both agree
    ASSERT_EQ(Rechne(punkte, Ln_Regression), "");
    EXPECT_NAHE_TOL(r.R2_Y(), r.R2(), 1e-13, 0);
    ASSERT_EQ(Rechne(punkte, L_Regression), "");
    EXPECT_EQ(r.R2_Y(), r.R2());
}

// What the trial fits of a search leave must not show: its result is the chosen model
// fitted directly, field by field.
TEST_F(Wertebereich, SucheGleichtDerDirektenAnpassung)
{
    // Newton cooling: the exponential model wins after the parabola and the line were tried.
    const Wertefeld punkte = {{0, 90}, {5, 62.1}, {10, 45.3}, {15, 33.9}, {20, 27.8}, {30, 21.4}, {40, 19.9}};
    ASSERT_EQ(Rechne(punkte, Suche_Regression), "");
    TRegression direkt;
    direkt.Setdaten(punkte);
    ASSERT_EQ(direkt.Set_Regression(r.Mode()), "");
    const std::tuple<const char*, double, double> felder[] = {
             {"A", r.A(), direkt.A()}, {"B", r.B(), direkt.B()}, {"C", r.C(), direkt.C()},
             {"Nullstelle", r.Nullstelle(), direkt.Nullstelle()}, {"Korrelation", r.Korrelation(), direkt.Korrelation()},
             {"Varianz", r.Varianz(), direkt.Varianz()}, {"R", r.Regression(), direkt.Regression()},
             {"R2", r.R2(), direkt.R2()}, {"R2_Y", r.R2_Y(), direkt.R2_Y()},
             {"Standard_X", r.Standard_X(), direkt.Standard_X()}, {"Standard_Y", r.Standard_Y(), direkt.Standard_Y()}};
    for (const auto& [name, such, dir] : felder)
        EXPECT_EQ(std::memcmp(&such, &dir, sizeof such), 0) << name << ": " << such << " vs " << dir;
    EXPECT_EQ(r.Gleichung(), direkt.Gleichung());
    EXPECT_EQ(r.Koeffizienten().size(), direkt.Koeffizienten().size());
    EXPECT_EQ(r.Hat_Band(), direkt.Hat_Band());
}

} // namespace
} // namespace fitwerk
