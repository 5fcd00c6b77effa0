#include "base/Gleitkomma.h"
#include "regression/TRegression.h"
#include "regression/T_Faktor.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fitwerk {
namespace {

class Band : public ::testing::Test {
protected:
    void Rechne(const Wertefeld& punkte, int art)
    {
        r.Setdaten(punkte);
        ASSERT_EQ(r.Set_Regression(art), "");
    }

    TRegression r;
};

// Linear fit A = 0.5, B = 0.8, residual variance 0.9.
const Wertefeld Streuung = {{1, 1}, {2, 3}, {3, 2}, {4, 4}};

TEST_F(Band, VertrauensbandDerGeraden)
{
    Rechne(Streuung, L_Regression);
    struct Fall {
        double x;
        int enge;
        double erwartet;
    };
    // At the mean X = 2.5 the half-width is t * sqrt(0.9) * sqrt(1 + 1/4).
    const double mitte = std::sqrt(0.9) * std::sqrt(1.25);
    const Fall faelle[] = {
        {2.5, 0, 7.0637},
        {0, 0, 6.9541},
        {5, 0, 10.9541},
        {2.5, 2, 13.0190},
        {2.5, 1, 2.5 + 6.2053468165706943533 * mitte},
        {2.5, 7, 13.0190}, // every other Enge is the 99 % level
        {2.5, -1, 13.0190},
    };
    for (const auto& fall : faelle)
        EXPECT_NAHE_TOL(r.Vertrauensband(fall.x, fall.enge), fall.erwartet, 0, 1e-4) << fall.x << " " << fall.enge;
    // wider away from the mean, on both sides alike
    const double halb_mitte = r.Vertrauensband(2.5, 1) - r.Funktion(2.5);
    EXPECT_GT(r.Vertrauensband(0, 1) - r.Funktion(0), halb_mitte);
    EXPECT_NAHE(r.Vertrauensband(0, 1) - r.Funktion(0), r.Vertrauensband(5, 1) - r.Funktion(5));
}

// Too few points: the factor or Sxx divides by zero, and the band absorbs it.
TEST_F(Band, ZuWenigePunkteGebenNull)
{
    const Wertefeld faelle[] = {
        {{1, 1}, {3, 5}},
        {{1, 1}, {2, 2, true}, {3, 5}},
    };
    for (const auto& punkte : faelle) {
        Rechne(punkte, L_Regression);
        for (const double x : {-10.0, 0.0, 2.0, 7.5})
            for (const int enge : {0, 1, 2}) {
                EXPECT_EQ(r.Vertrauensband(x, enge), 0.0) << x << " " << enge;
                EXPECT_EQ(r.Xpm(x, enge + 1), 0.0) << x << " " << enge;
            }
    }
    // nothing of the fault is left for the next computation
    EXPECT_FALSE(Gleitkomma_Fehler());
    // a fresh object has no point at all
    TRegression leer;
    EXPECT_EQ(leer.Vertrauensband(1, 0), 0.0);
    // all X equal after a fit: Sxx = 0
    r.Setdaten({{2, 1}, {2, 3}, {2, 4}});
    r.Set_Regression(Keine);
    EXPECT_EQ(r.Vertrauensband(2, 0), 0.0);
}

TEST_F(Band, XpmLinearIstDasVertrauensband)
{
    Rechne(Streuung, L_Regression);
    for (const double x : {-3.0, 0.0, 2.5, 4.0, 11.0}) {
        EXPECT_EQ(r.Xpm(x, 1), r.Vertrauensband(x, 0)) << x;
        EXPECT_EQ(r.Xpm(x, 2), r.Vertrauensband(x, 1)) << x;
        EXPECT_EQ(r.Xpm(x, 3), r.Vertrauensband(x, 2)) << x;
        EXPECT_EQ(r.Xpm(x, 9), r.Vertrauensband(x, 2)) << x;
    }
}

// A transformed model's band is the prediction band of its straight line in the fitted
// coordinates (u, v), carried back to Y; it need not be symmetric about the curve.
TEST_F(Band, TransformierteModelleTragenDasGeradenbandZurueck)
{
    const Wertefeld punkte = {{1, 1.1}, {2, 2.9}, {3, 4.2}, {4, 8.5}, {7, 3.0, true}, {5, 9.0}};
    struct Fall {
        int art;
        double (*u)(double);
        double (*v)(double);
        double (*zurueck)(double);
    };
    const auto gleich = [](double w) { return w; };
    const auto ln = [](double w) { return std::log(w); };
    const auto exp = [](double w) { return std::exp(w); };
    const auto kehrwert = [](double w) { return 1 / w; };
    const Fall faelle[] = {
        {Ln_Regression, ln, gleich, gleich},   {E_Regression, gleich, ln, exp}, {E2_Regression, gleich, ln, exp},
        {P_Regression, ln, ln, exp},           {I_Regression, kehrwert, gleich, gleich},
    };
    for (const Fall& fall : faelle) {
        Rechne(punkte, fall.art);
        // The line and its band, computed here directly from the included points.
        double su = 0, sv = 0;
        int n = 0;
        for (const auto& p : punkte)
            if (!p.Ausschluss) {
                su += fall.u(p.X);
                sv += fall.v(p.Y);
                ++n;
            }
        const double mu = su / n, mv = sv / n;
        double suu = 0, suv = 0;
        for (const auto& p : punkte)
            if (!p.Ausschluss) {
                suu += (fall.u(p.X) - mu) * (fall.u(p.X) - mu);
                suv += (fall.u(p.X) - mu) * (fall.v(p.Y) - mv);
            }
        const double b = suv / suu, a = mv - b * mu;
        double rest = 0;
        for (const auto& p : punkte)
            if (!p.Ausschluss)
                rest += (fall.v(p.Y) - a - b * fall.u(p.X)) * (fall.v(p.Y) - a - b * fall.u(p.X));
        const double s = std::sqrt(rest / (n - 2));
        for (const double x : {0.5, 2.5, 6.0})
            for (const int stufe : {1, 2, 3}) {
                const double u = fall.u(x);
                const double halb = T_Faktor(stufe, n - 2) * s * std::sqrt(1 + 1.0 / n + (u - mu) * (u - mu) / suu);
                const auto band = r.Band(x, stufe);
                ASSERT_TRUE(band.has_value()) << fall.art << " " << x;
                EXPECT_NAHE_TOL(band->Unten, fall.zurueck(a + b * u - halb), 1e-10, 1e-12) << fall.art << " " << x;
                EXPECT_NAHE_TOL(band->Oben, fall.zurueck(a + b * u + halb), 1e-10, 1e-12) << fall.art << " " << x;
                EXPECT_EQ(r.Xpm(x, stufe), band->Oben);
                EXPECT_LT(band->Unten, r.Funktion(x));
                EXPECT_GT(band->Oben, r.Funktion(x));
            }
    }
    // the exponential band is wider above the curve than below it
    Rechne(punkte, E_Regression);
    const auto band = r.Band(2.5, 3);
    EXPECT_GT(band->Oben - r.Funktion(2.5), r.Funktion(2.5) - band->Unten);
}

TEST_F(Band, ModelleOhneBand)
{
    const Wertefeld punkte = {{1, 1.1}, {2, 2.9}, {3, 4.2}, {4, 8.5}, {5, 9.0}};
    for (const int art : {Keine, Spline_Regression, NewtonInterpolynome}) {
        Rechne(punkte, art);
        EXPECT_FALSE(r.Hat_Band()) << art;
        for (const double x : {-1.0, 0.0, 2.5, 10.0}) {
            EXPECT_EQ(r.Xpm(x, 3), 0.0) << art << " " << x;
            EXPECT_EQ(r.Vertrauensband(x, 2), 0.0) << art << " " << x;
            EXPECT_FALSE(r.Band(x, 1).has_value()) << art << " " << x;
        }
    }
}

// The logarithmic model's band is the prediction band of the line Y against ln X.
TEST_F(Band, XpmLogarithmisch)
{
    const Wertefeld punkte = {{1, 1.2}, {2, 1.5}, {3, 2.3}, {4, 2.2}, {6, 2.9}, {100, 5.0, true}, {8, 3.0}};
    Rechne(punkte, Ln_Regression);

    // The same band, computed here directly from the included points.
    double summe_u = 0;
    int n = 0;
    for (const auto& p : punkte)
        if (!p.Ausschluss) {
            summe_u += std::log(p.X);
            ++n;
        }
    const double mittel_u = summe_u / n;
    double suu = 0;
    double residuen = 0;
    for (const auto& p : punkte)
        if (!p.Ausschluss) {
            const double u = std::log(p.X);
            suu += (u - mittel_u) * (u - mittel_u);
            residuen += (p.Y - r.A() - r.B() * u) * (p.Y - r.A() - r.B() * u);
        }
    const double s = std::sqrt(residuen / (n - 2));
    const auto halbbreite = [&](double x, int sigma) {
        const double u = std::log(x);
        return T_Faktor(sigma, n - 2) * s * std::sqrt(1 + 1.0 / n + (u - mittel_u) * (u - mittel_u) / suu);
    };
    for (const double x : {0.5, 1.0, 3.3, 8.0, 50.0})
        for (const int sigma : {1, 2, 3})
            EXPECT_NAHE_TOL(r.Xpm(x, sigma) - r.Funktion(x), halbbreite(x, sigma), 1e-9, 1e-12) << x << " " << sigma;

    // Narrowest at the geometric mean of X, wider towards both ends, and alike at the
    // same distance in ln X on both sides.
    const double g = std::exp(mittel_u);
    const auto d = [&](double x) { return r.Xpm(x, 3) - r.Funktion(x); };
    EXPECT_GT(d(g), 0);
    EXPECT_NAHE_TOL(d(g), T_Faktor(3, n - 2) * s * std::sqrt(1 + 1.0 / n), 1e-9, 1e-12);
    EXPECT_GT(d(1), d(g));
    EXPECT_GT(d(8), d(g));
    EXPECT_GT(d(0.1), d(1));
    EXPECT_GT(d(80), d(8));
    EXPECT_NAHE_TOL(d(g * 4), d(g / 4), 1e-9, 1e-12);
    // the levels are ordered
    EXPECT_LT(r.Xpm(3, 1), r.Xpm(3, 2));
    EXPECT_LT(r.Xpm(3, 2), r.Xpm(3, 3));

    // no band where the model has no value
    EXPECT_EQ(r.Xpm(0, 3), 0.0);
    EXPECT_EQ(r.Xpm(-2, 3), 0.0);
    EXPECT_EQ(r.Xpm(std::numeric_limits<double>::quiet_NaN(), 3), 0.0);
}

TEST_F(Band, XpmLogarithmischMitZweiPunkten)
{
    Rechne({{1, 1}, {2, 3}}, Ln_Regression);
    EXPECT_EQ(r.Xpm(1.5, 3), 0.0);
}

} // namespace
} // namespace fitwerk
