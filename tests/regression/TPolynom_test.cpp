#include "regression/TPolynom.h"

#include "base/Gebietsschema.h"
#include "base/Gleitkomma.h"
#include "regression/Knotenmodelle.h"
#include "regression/Modustyp.h"
#include "regression/TRegression.h"
#include "regression/T_Faktor.h"
#include "support/Vergleich.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace fitwerk {
namespace {

using test::Feld_Aus;

TPolynom Polynom_Durch(const TDynDoubleArray& x, const TDynDoubleArray& y, std::uint8_t grad)
{
    TPolynom polynom;
    polynom.Polynomgrad = grad;
    polynom.Polynom_Anpassen(x, y);
    return polynom;
}

struct Polynomfall {
    const char* name;
    TDynDoubleArray x, y;
    std::uint8_t grad;
    std::uint8_t grad_danach;
    TDynDoubleArray c;
    double v, s;
};

TEST(TPolynom, BekannteAnpassungen)
{
    const std::vector<Polynomfall> faelle = {
        {"Parabel, interpoliert", {0, 1, 2}, {1, 3, 7}, 2, 2, {1, 1, 1}, 0, 0},
        {"Gerade durch vier Punkte", {0, 1, 2, 3}, {1, 2, 3, 5}, 1, 1, {0.8, 1.3}, 0.15, std::sqrt(0.15)},
        {"automatischer Grad", {-1, 0, 1, 2}, {-1, 0, 1, 8}, 0, 3, {0, 0, 0, 1}, 0, 0},
        {"ein Punkt, automatisch", {4}, {-2.5}, 0, 0, {-2.5}, 0, 0},
        {"kubisch, automatisch", {1, 2, 3, 4}, {1, 2, 4, 5}, 0, 3, {3, -25.0 / 6, 2.5, -1.0 / 3}, 0, 0},
        // A degree above n - 1: the variance divides by a negative count.
        {"Grad zu hoch", {0, 1}, {1, 3}, 2, 2, {}, 0, 0},
    };
    for (const Polynomfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TPolynom polynom = Polynom_Durch(fall.x, fall.y, fall.grad);
        EXPECT_EQ(polynom.Polynomgrad, fall.grad_danach);
        for (std::size_t k = 0; k < fall.c.size(); ++k)
            EXPECT_NAHE_TOL(polynom.Polynom_C[k], fall.c[k], 1e-10, 1e-10) << "c" << k;
        for (std::size_t k = fall.c.size(); k < polynom.Polynom_C.size() && !fall.c.empty(); ++k)
            EXPECT_EQ(polynom.Polynom_C[k], 0.0) << "c" << k;
        const TPolynom::Statistik statistik = polynom.Polynom_Statistik(fall.x, fall.y);
        if (!fall.c.empty()) {
            EXPECT_NAHE_TOL(statistik.v, fall.v, 1e-12, 1e-12);
            EXPECT_NAHE_TOL(statistik.s, fall.s, 1e-12, 1e-12);
        }
    }
}

TEST(TPolynom, GradUeberPunktzahlGibtNegativeVarianz)
{
    // Two points, degree 2 and the fit is not exact: v = S / (2 - 1 - 2) = -S, s = sqrt(S).
    TPolynom polynom;
    polynom.Polynomgrad = 2;
    polynom.Polynom_C = {};
    polynom.Polynom_C[0] = 1.0; // P = 1 against the points (0, 1), (1, 3): S = 4
    const TPolynom::Statistik statistik = polynom.Polynom_Statistik({0, 1}, {1, 3});
    EXPECT_NAHE(statistik.v, -4.0);
    EXPECT_NAHE(statistik.s, 2.0);
}

TEST(TPolynom, WertNachHornerUndGleichung)
{
    Systemformat_Setzen(Gebietsschema::Deutsch());
    TPolynom polynom;
    polynom.Polynom_C[0] = 12345;
    polynom.Polynom_C[1] = -0.5;
    polynom.Polynom_C[2] = 2;
    polynom.Polynomgrad = 2;
    EXPECT_NAHE(polynom.Polynom_Wert(3), 12345 - 1.5 + 18);
    EXPECT_EQ(polynom.Polynom_Gleichung(), "c[0] = 1,235E004 + c[1] = -0,5 + c[2] = 2 + ");
    polynom.Polynomgrad = 0;
    EXPECT_NAHE(polynom.Polynom_Wert(-1e6), 12345.0);
    EXPECT_NAHE(polynom.Polynom_Wert(0.0), 12345.0);
    EXPECT_EQ(polynom.Polynom_Gleichung(Gebietsschema::Englisch()), "c[0] = 1.235E004 + ");
    // A degree stored without a fit never reads past the table.
    polynom.Polynomgrad = 200;
    EXPECT_NAHE(polynom.Polynom_Wert(1.0), 12345 - 0.5 + 2);
}

// A system the data cannot carry (all X equal, a NaN among them) is reported and leaves
// the table and the degree as they were, without a floating-point fault.
TEST(TPolynom, SingulaeresSystemLaesstTabelleStehen)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<TDynDoubleArray, TDynDoubleArray>> faelle = {
        {{0, 0, 0}, {1, 2, 3}},
        {{0, 1, nan}, {1, 2, 3}},
    };
    for (const auto& [x, y] : faelle) {
        TPolynom polynom;
        polynom.Polynomgrad = 1;
        polynom.Polynom_C[0] = 7;
        Gleitkomma_Loeschen();
        EXPECT_TRUE(polynom.Polynom_Anpassen(x, y).Singulaer());
        EXPECT_FALSE(Gleitkomma_Fehler());
        EXPECT_EQ(polynom.Polynom_C[0], 7.0);
        EXPECT_EQ(polynom.Polynomgrad, 1);
    }
}

class PolynomRegression : public ::testing::Test {
protected:
    void SetUp() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }
    TRegression regression;
};

TEST_F(PolynomRegression, ModellTexteUndStatistik)
{
    regression.Setdaten(Feld_Aus({{0, 1}, {1, 2}, {1.5, 50, true}, {2, 3}, {3, 5}}));
    ASSERT_EQ(regression.Set_Regression(L_Regression), "");
    const double a = regression.A(), b = regression.B(), r2 = regression.R2();
    regression.SetPolynomgrad(1);
    ASSERT_EQ(regression.Set_Regression(Poly_Regress), "");
    EXPECT_EQ(regression.Funcstr(), "Polynomregression");
    EXPECT_EQ(regression.Art(), "Polynomregression ");
    EXPECT_EQ(regression.Gleichung(), "c[0] = 0,8 + c[1] = 1,3 + ");
    EXPECT_EQ(regression.FunktionsArt(), Funktionsart::Polynom);
    EXPECT_NAHE(regression.Varianz(), 0.15);
    EXPECT_NAHE(regression.Standard_X(), 0.15);
    EXPECT_NAHE_TOL(regression.Standard_Y(), 0.3873, 1e-4, 0);
    EXPECT_NAHE(regression.Funktion(10), 13.8);
    EXPECT_NAHE(regression.Umkehrfunktion(13.8), 0.0);
    // The closed-form coefficients stay those of the linear fit before.
    EXPECT_NAHE(regression.A(), a);
    EXPECT_NAHE(regression.B(), b);
    EXPECT_NAHE(regression.R2(), r2);
}

TEST_F(PolynomRegression, AutomatischerGradBleibtStehen)
{
    regression.Setdaten(Feld_Aus({{0, 1}, {1, 3}, {1.5, 9, true}, {2, 7}}));
    regression.SetPolynomgrad(0);
    ASSERT_EQ(regression.Set_Regression(Poly_Regress), "");
    EXPECT_EQ(regression.Polynomgrad(), 2);
    EXPECT_EQ(regression.Gleichung(), "c[0] = 1 + c[1] = 1 + c[2] = 1 + ");
    EXPECT_NAHE(regression.Varianz(), 0.0);
    // With a fourth point the kept degree 2 is a fit, no longer an interpolation.
    regression.Setdaten(Feld_Aus({{0, 1}, {1, 3}, {2, 7}, {3, 13.5}}));
    regression.Update();
    EXPECT_EQ(regression.Polynomgrad(), 2);
    EXPECT_GT(regression.Varianz(), 0.0);
}

// The quadratic model is the polynomial of degree 2, with R² in Y for both.
TEST_F(PolynomRegression, QuadratischGleichGradZwei)
{
    const Wertefeld punkte = Feld_Aus({{0.5, 1.2}, {1, 2.9}, {2, 4.1}, {2.5, 7.7}, {3, 8.3}, {4.5, 15.2}});
    regression.Setdaten(punkte);
    ASSERT_EQ(regression.Set_Regression(Q_Regression), "");
    const double a = regression.A(), b = regression.B(), c = regression.C(), r2 = regression.R2();
    regression.SetPolynomgrad(2);
    ASSERT_EQ(regression.Set_Regression(Poly_Regress), "");
    EXPECT_EQ(regression.Polynom().Polynom_C[0], a);
    EXPECT_EQ(regression.Polynom().Polynom_C[1], b);
    EXPECT_EQ(regression.Polynom().Polynom_C[2], c);
    EXPECT_NAHE(regression.R2(), r2);
    EXPECT_NAHE(regression.Regression(), std::sqrt(r2));
    EXPECT_GT(r2, 0.9);
    EXPECT_LT(r2, 1.0);
}

// The band of a polynomial fit against its closed form s²·(1 + φᵀ(XᵀX)⁻¹φ), here with the
// 3×3 inverse by cofactors, and t with n − 3 degrees of freedom.
TEST_F(PolynomRegression, BandNachGeschlossenerFormel)
{
    const std::vector<double> x = {0, 1, 2, 3, 4, 5, 6};
    const std::vector<double> y = {1.1, 1.9, 5.2, 9.8, 17.1, 26.2, 36.5};
    std::vector<test::Punkt> punkte;
    for (std::size_t k = 0; k < x.size(); ++k)
        punkte.push_back({x[k], y[k]});
    regression.Setdaten(Feld_Aus(punkte));
    regression.SetPolynomgrad(2);
    ASSERT_EQ(regression.Set_Regression(Poly_Regress), "");
    double m[3][3] = {};
    double rest = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        const double phi[3] = {1, x[k], x[k] * x[k]};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] += phi[i] * phi[j];
        rest += (y[k] - regression.Funktion(x[k])) * (y[k] - regression.Funktion(x[k]));
    }
    const auto kofaktor = [&](int i, int j) {
        const int a = (i + 1) % 3, b = (i + 2) % 3, c = (j + 1) % 3, d = (j + 2) % 3;
        return m[a][c] * m[b][d] - m[a][d] * m[b][c];
    };
    const double det = m[0][0] * kofaktor(0, 0) + m[0][1] * kofaktor(0, 1) + m[0][2] * kofaktor(0, 2);
    const double s2 = rest / (7 - 3);
    for (const double x0 : {-1.0, 0.0, 2.7, 6.0, 9.0}) {
        const double phi[3] = {1, x0, x0 * x0};
        double quadratform = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                quadratform += phi[i] * kofaktor(j, i) / det * phi[j];
        for (const int stufe : {1, 2, 3}) {
            const double halb = T_Faktor(stufe, 4) * std::sqrt(s2 * (1 + quadratform));
            const auto band = regression.Band(x0, stufe);
            ASSERT_TRUE(band.has_value());
            EXPECT_NAHE_TOL(band->Oben, regression.Funktion(x0) + halb, 1e-10, 1e-12) << x0;
            EXPECT_NAHE_TOL(band->Unten, regression.Funktion(x0) - halb, 1e-10, 1e-12) << x0;
        }
    }
    // an interpolating polynomial leaves no degree of freedom: no band
    regression.Setdaten(Feld_Aus({{0, 1}, {1, 2}, {2, 5}}));
    ASSERT_EQ(regression.Set_Regression(Poly_Regress), "");
    EXPECT_FALSE(regression.Band(1.5, 1).has_value());
    EXPECT_EQ(regression.Xpm(1.5, 1), 0.0);
}

TEST(PolynomRegressionAbgelehnt, KeinPunktOderGradZuHoch)
{
    const char* leer = "Polynomregression\r\nFehler : Es ist kein Meßwert eingeschlossen !";
    const char* grad = "Polynomregression\r\nFehler : Der Grad darf höchstens 100 sein !";
    const char* verschieden =
        "Polynomregression\r\nFehler : Der Grad muss kleiner sein als die Zahl der verschiedenen X Werte !";
    const char* singulaer = "Polynomregression\r\nFehler : Das Gleichungssystem ist numerisch singulär !";
    std::vector<test::Punkt> viele;
    for (int k = 0; k < 150; ++k)
        viele.push_back({k * 0.01, 1.0});
    // 300 points: the automatic degree 299 does not wrap to 43, it is refused
    std::vector<test::Punkt> dreihundert;
    for (int k = 0; k < 300; ++k)
        dreihundert.push_back({static_cast<double>(k), static_cast<double>(k % 3)});
    const std::vector<test::Abgelehnt> faelle = {
        {"ohne Punkt", Poly_Regress, {}, leer},
        {"alles ausgeschlossen", Poly_Regress, {{3, 1, true}, {4, 2, true}}, leer},
        {"Grad 101", Poly_Regress, {{0, 1}, {1, 2}}, grad, 101},
        {"Grad 255", Poly_Regress, {{0, 1}, {1, 2}}, grad, 255},
        {"automatisch mit 150 Punkten", Poly_Regress, viele, grad, 0},
        {"automatisch mit 300 Punkten", Poly_Regress, dreihundert, grad, 0},
        {"alle X gleich", Poly_Regress, {{0, 1}, {0, 2}, {0, 3}}, verschieden, 1},
        {"Grad gleich Zahl der X", Poly_Regress, {{0, 1}, {1, 2}, {1, 3}, {2, 2}}, verschieden, 3},
        // automatic degree n − 1 = 3 on three different X
        {"automatisch mit Wiederholung", Poly_Regress, {{0, 1}, {1, 2}, {1, 3}, {2, 2}}, verschieden, 0},
        {"fast gleiche X", Poly_Regress, {{1, 1}, {1 + 1e-15, 2}, {2, 3}}, singulaer, 2},
    };
    for (const test::Abgelehnt& fall : faelle)
        test::Ablehnung_Pruefen(fall);
}

} // namespace
} // namespace fitwerk
