#include "base/Gebietsschema.h"
#include "base/Gleitkomma.h"
#include "regression/TRegression.h"
#include "regression/Zentrierte_Summen.h"
#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace fitwerk {
namespace {

#define ASSERT_NAHE_NULL(a) ASSERT_PRED_FORMAT4(::fitwerk::test::NaheBei, a, 0.0, 0, 1e-12)

constexpr double e = std::numbers::e;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

const std::string Ein_Punkt = "Fehler : Alle Meßwerte liegen in einem Punkt !";
const std::string Auswertungsfehler = "Auswertungsfehler : Alle Meßwerte liegen in einem Punkt !";
const std::string Kein_Punkt = "Fehler : Es ist kein Meßwert eingeschlossen !";
const std::string Ungueltig_Ln = "Logarithmische Regression\r\nFehler : Alle X Werte müssen größer 0 sein !";
const std::string Ungueltig_Exp = "Exponentielle Regression\r\nFehler : Alle Y Werte müssen größer 0 sein !";
const std::string Ungueltig_Pot = "Potentielle Regression\r\nFehler : Alle X und Y Werte müssen größer 0 sein !";
const std::string Ungueltig_Inv = "Inverse Regression\r\nFehler : x=0 ist nicht erlaubt!";

class Regression : public ::testing::Test {
protected:
    void SetUp() override { Systemformat_Setzen(Gebietsschema::Deutsch()); }

    std::string Rechne(const Wertefeld& punkte, int art)
    {
        r.Setdaten(punkte);
        return r.Set_Regression(art);
    }

    // The German text of the fault that the computation raises, empty if none.
    std::string Fehlertext(const Wertefeld& punkte, int art)
    {
        try {
            Rechne(punkte, art);
        } catch (const EGleitkomma& fehler) {
            return fehler.what();
        }
        return {};
    }

    TRegression r;
};

TEST_F(Regression, NeuesObjektRechnetKeineAuswertung)
{
    EXPECT_EQ(r.Mode(), Keine);
    EXPECT_EQ(r.Funcstr(), "Keine Auswertung");
    EXPECT_EQ(r.Gleichung(), "Y = undefiniert");
    EXPECT_EQ(r.Art(), "Keine ");
    EXPECT_EQ(r.FunktionsArt(), Funktionsart::Null);
    EXPECT_EQ(r.Funktion(5), 0.0);
    EXPECT_EQ(r.Umkehrfunktion(5), 0.0);
    EXPECT_EQ(r.Anzahl(), 0);
    EXPECT_EQ(r.N2(), 0);
    EXPECT_FALSE(r.Ok());
}

// The counts of the sums step, seen through the model that computes nothing else.
TEST_F(Regression, SummenschrittZaehlt)
{
    struct Fall {
        const char* name;
        Wertefeld punkte;
        int n2, ausgeschlossen, parallel;
        bool ok;
    };
    const Fall faelle[] = {
        {"Wiederholungen", {{1, 1}, {1, 2}, {1, 3}, {2, 2}}, 4, 0, 2, true},
        {"ein X", {{2, 1}, {2, 3}}, 2, 0, 1, false},
        {"Ausschluss", {{1, 2}, {2, 4, true}, {3, 6}}, 2, 1, 0, true},
        // only included points count, in ascending X, whatever the order of the rows
        {"Nachbar ausgeschlossen", {{1, 1}, {1, 2, true}, {1, 3}}, 2, 1, 1, false},
        {"ausgeschlossen neben Wiederholung", {{1, 5, true}, {1, 1}, {2, 2}}, 2, 1, 0, true},
        {"ungeordnet", {{1, 1}, {2, 2}, {1, 3}, {3, 1}, {2, 5}}, 5, 0, 2, true},
        // repeated within a small part of the spread, whatever the unit
        {"mol/L", {{1e-7, 1}, {2e-7, 2}, {3e-7, 3}, {4e-7, 4}}, 4, 0, 0, true},
        {"fast gleich", {{1, 1}, {1 + 1e-12, 2}, {3, 3}}, 3, 0, 1, true},
        {"1e-6 auseinander", {{1, 1}, {1 + 5e-7, 2}, {3, 3}}, 3, 0, 0, true},
        {"X = 0", {{0, 1}, {1, 2}}, 2, 0, 0, true},
        {"alle ausgeschlossen", {{1, 1, true}, {2, 2, true}}, 0, 2, 0, false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Rechne(fall.punkte, Keine), "") << fall.name;
        EXPECT_EQ(r.N2(), fall.n2) << fall.name;
        EXPECT_EQ(r.Ausgeschlossen(), fall.ausgeschlossen) << fall.name;
        EXPECT_EQ(r.Paralellbestimmungen(), fall.parallel) << fall.name;
        EXPECT_EQ(r.Ok(), fall.ok) << fall.name;
        EXPECT_EQ(r.Anzahl(), static_cast<int>(fall.punkte.size())) << fall.name;
    }
}

TEST_F(Regression, LeereDatenLassenSummenStehen)
{
    Rechne({{1, 2}, {2, 4}, {3, 6}}, L_Regression);
    r.Setdaten({});
    for (const int art : {Keine, L_Regression, Q_Regression}) {
        r.Set_Regression(art);
        EXPECT_EQ(r.N2(), 3) << art;
        EXPECT_TRUE(r.Ok()) << art;
        EXPECT_EQ(r.Anzahl(), 0) << art;
    }
    for (const int art : {Ln_Regression, E_Regression, E2_Regression, P_Regression}) {
        EXPECT_EQ(r.Set_Regression(art), Kein_Punkt) << art;
        EXPECT_EQ(r.N2(), 3) << art;
    }
}

TEST_F(Regression, LinearesModell)
{
    struct Fall {
        const char* name;
        Wertefeld punkte;
        double a, b, regression, varianz, standard_x, standard_y, nullstelle, korrelation;
    };
    const Fall faelle[] = {
        {"Gerade", {{1, 2}, {2, 4}, {3, 6}}, 0, 2, 1, 0, 0, 0, 0, 2},
        {"Streuung", {{1, 1}, {2, 3}, {3, 2}, {4, 4}}, 0.5, 0.8, 0.8, 0.9, std::sqrt(0.9), std::sqrt(0.9 / 5), -0.625,
         4.0 / 3},
        // excluded points take no part
        {"Ausschluss", {{1, 2}, {2, 100, true}, {3, 6}, {4, 8}}, 0, 2, 1, 0, 0, 0, 0, 14.0 / 3},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Rechne(fall.punkte, L_Regression), "") << fall.name;
        EXPECT_NAHE(r.A(), fall.a) << fall.name;
        EXPECT_NAHE(r.B(), fall.b) << fall.name;
        EXPECT_NAHE(r.Regression(), fall.regression) << fall.name;
        EXPECT_NAHE(r.R2(), fall.regression * fall.regression) << fall.name;
        EXPECT_NAHE(r.Varianz(), fall.varianz) << fall.name;
        EXPECT_NAHE(r.Standard_X(), fall.standard_x) << fall.name;
        EXPECT_NAHE(r.Standard_Y(), fall.standard_y) << fall.name;
        EXPECT_NAHE(r.Nullstelle(), fall.nullstelle) << fall.name;
        EXPECT_NAHE(r.Korrelation(), fall.korrelation) << fall.name;
        EXPECT_EQ(r.Mode(), L_Regression);
        EXPECT_EQ(r.Funcstr(), "Y = a + b*x");
        EXPECT_EQ(r.Art(), "Lineare ");
    }
    Rechne({{1, 2}, {2, 4}, {3, 6}}, L_Regression);
    EXPECT_EQ(r.Gleichung(), "Y = 0,000 + 2,000*x");
    EXPECT_NAHE(r.Funktion(4), 8);
    EXPECT_NAHE(r.Umkehrfunktion(8), 4);
}

// Time stamps around 1.7e9 s on an exact line: the slope is 1/30 and R² is 1.
TEST_F(Regression, LinearFernVomNullpunkt)
{
    Wertefeld punkte;
    for (int i = 0; i < 30; ++i)
        punkte.push_back({1'700'000'000.0 + 60.0 * i, 2.0 * i + 1});
    EXPECT_EQ(Rechne(punkte, L_Regression), "");
    EXPECT_NAHE_TOL(r.B(), 1.0 / 30, 1e-12, 0);
    EXPECT_NAHE_TOL(r.A(), 1 - 2 * 1.7e9 / 60, 1e-12, 0);
    EXPECT_NAHE_TOL(r.R2(), 1.0, 1e-15, 0);
    EXPECT_NAHE_TOL(r.Standard_X(), 0.0, 0, 1e-9);
}

TEST_F(Regression, GleichungFolgtDemGebietsschema)
{
    Systemformat_Setzen(Gebietsschema::Englisch());
    Rechne({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, L_Regression);
    EXPECT_EQ(r.Gleichung(), "Y = 0.500 + 0.800*x");
}

// Two points: no degree of freedom for the scatter, which is undefined whatever came
// before; so is the band.
TEST_F(Regression, LinearMitZweiPunktenOhneStreuung)
{
    Rechne({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, L_Regression);
    EXPECT_NAHE(r.Varianz(), 0.9);
    EXPECT_TRUE(r.Hat_Band());
    EXPECT_EQ(Rechne({{1, 1}, {3, 5}}, L_Regression), "");
    EXPECT_NAHE(r.A(), -1);
    EXPECT_NAHE(r.B(), 2);
    EXPECT_TRUE(std::isnan(r.Varianz()));
    EXPECT_TRUE(std::isnan(r.Standard_X()));
    EXPECT_TRUE(std::isnan(r.Standard_Y()));
    EXPECT_NAHE(r.Korrelation(), 4);
    EXPECT_FALSE(r.Hat_Band());
    EXPECT_TRUE(r.Ohne_Freiheitsgrad());
    EXPECT_EQ(r.Xpm(2, 1), 0.0);
}

// A rejected model leaves everything but the mode (and the sums) as it was.
TEST_F(Regression, AbgelehntesModellAendertNichts)
{
    struct Fall {
        const char* name;
        Wertefeld punkte;
        int art;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"linear, ein X", {{2, 1}, {2, 3}}, L_Regression, Auswertungsfehler},
        {"quadratisch, ein X", {{2, 1}, {2, 3}}, Q_Regression, Auswertungsfehler},
        {"log, ein X", {{2, 1}, {2, 3}}, Ln_Regression, Ein_Punkt},
        {"exp, ein X", {{2, 1}, {2, 3}}, E_Regression, Ein_Punkt},
        {"exp2, ein X", {{2, 1}, {2, 3}}, E2_Regression, Ein_Punkt},
        {"pot, ein X", {{2, 1}, {2, 3}}, P_Regression, Ein_Punkt},
        {"inv, ein X", {{2, 1}, {2, 3}}, I_Regression, Ein_Punkt},
        {"log, X = 0", {{0, 1}, {1, 2}, {2, 3}}, Ln_Regression, Ungueltig_Ln},
        {"log, X < 0 ausgeschlossen", {{-1, 1, true}, {1, 2}, {2, 3}}, Ln_Regression, Ungueltig_Ln},
        {"exp, Y = 0 ausgeschlossen", {{1, 0, true}, {2, 2}, {3, 3}}, E_Regression, Ungueltig_Exp},
        {"exp2, Y = 0 ausgeschlossen", {{1, 0, true}, {2, 2}, {3, 3}}, E2_Regression, Ungueltig_Exp},
        {"pot, X < 0", {{-1, 1}, {1, 2}, {2, 3}}, P_Regression, Ungueltig_Pot},
        {"pot, Y < 0", {{1, -1}, {2, 2}, {3, 3}}, P_Regression, Ungueltig_Pot},
        {"inv, X = 0 ausgeschlossen", {{0, 1, true}, {1, 2}, {2, 3}}, I_Regression, Ungueltig_Inv},
        // the validity message comes before the one of a single point
        {"log, ungültig und ein X", {{-1, 1}, {-1, 2}}, Ln_Regression, Ungueltig_Ln},
        // for the inverse model the single point comes first
        {"inv, ein X bei 0", {{0, 1}, {0, 2}}, I_Regression, Ein_Punkt},
        {"log, alle ausgeschlossen", {{1, 1, true}, {2, 2, true}}, Ln_Regression, Kein_Punkt},
        {"pot, alle ausgeschlossen", {{1, 1, true}, {2, 2, true}}, P_Regression, Kein_Punkt},
        {"exp, alle ausgeschlossen, ungültig", {{1, -1, true}, {2, 2, true}}, E_Regression, Ungueltig_Exp},
    };
    for (const auto& fall : faelle) {
        Rechne({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, L_Regression);
        EXPECT_EQ(Rechne(fall.punkte, fall.art), fall.meldung) << fall.name;
        EXPECT_EQ(r.Mode(), fall.art) << fall.name;
        EXPECT_NAHE(r.A(), 0.5) << fall.name;
        EXPECT_NAHE(r.B(), 0.8) << fall.name;
        EXPECT_NAHE(r.R2(), 0.64) << fall.name;
        EXPECT_EQ(r.FunktionsArt(), Funktionsart::Linear) << fall.name;
        EXPECT_EQ(r.Gleichung(), "Y = 0,500 + 0,800*x") << fall.name;
        EXPECT_EQ(r.Art(), "Lineare ") << fall.name;
        EXPECT_EQ(r.Punkte().size(), fall.punkte.size()) << fall.name;
    }
}

TEST_F(Regression, TransformierteModelle)
{
    const Wertefeld exponentiell = {{1, e}, {2, e * e}, {3, e * e * e}};
    struct Fall {
        const char* name;
        Wertefeld punkte;
        int art;
        double a, b, r2;
        const char* funcstr;
        const char* art_text;
        const char* gleichung;
    };
    const Fall faelle[] = {
        {"log", {{1, 1}, {e, 2}, {e * e, 3}}, Ln_Regression, 1, 1, 1, "Y = a + b*ln(x)", "Logarithmische ",
         "Y = 1,000 + 1,000 * ln(x)"},
        {"exp", exponentiell, E_Regression, 1, 1, 1, "Y = a * exp (b*x)", "Exponentielle ", "Y = 1,000 *e(1,000*x)"},
        {"exp2", exponentiell, E2_Regression, 1, e, 1, "Y = ab * exp (x)", "Exponentielle ", "Y = 1,000 *2,718 * e(x)"},
        {"pot", {{1, 3}, {4, 6}, {9, 9}}, P_Regression, 3, 0.5, 1, "Y = a * x^b", "Potentielle ",
         "Y = 3,000 * x ^ 0,500"},
        // an excluded point stays untransformed and outside the fit
        {"pot, Ausschluss", {{1, 3}, {2, 50, true}, {4, 6}, {9, 9}}, P_Regression, 3, 0.5, 1, "Y = a * x^b",
         "Potentielle ", "Y = 3,000 * x ^ 0,500"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Rechne(fall.punkte, fall.art), "") << fall.name;
        EXPECT_NAHE_TOL(r.A(), fall.a, 1e-12, 1e-12) << fall.name;
        EXPECT_NAHE_TOL(r.B(), fall.b, 1e-12, 1e-12) << fall.name;
        EXPECT_NAHE_TOL(r.R2(), fall.r2, 1e-12, 1e-12) << fall.name;
        EXPECT_EQ(r.Funcstr(), fall.funcstr) << fall.name;
        EXPECT_EQ(r.Art(), fall.art_text) << fall.name;
        EXPECT_EQ(r.Gleichung(), fall.gleichung) << fall.name;
        // the copy of the points is untouched and the sums describe it
        ASSERT_EQ(r.Punkte().size(), fall.punkte.size()) << fall.name;
        for (std::size_t i = 0; i < fall.punkte.size(); ++i)
            EXPECT_EQ(r.Punkte()[i].X, fall.punkte[i].X) << fall.name;
        EXPECT_NAHE(r.Korrelation(), 0.0) << fall.name; // not set by these models
    }
}

// Both exponential models fit the same line through (X, ln Y), which the second one takes
// from the first; new points fit it anew.
TEST_F(Regression, ExponentielleModelleTeilenDieGeradeDerselbenPunkte)
{
    const Wertefeld erste = {{1, 2}, {2, 5}, {3, 11}, {4, 20}};
    const Wertefeld zweite = {{1, 3}, {2, 4}, {3, 9}, {4, 30}};
    EXPECT_EQ(Rechne(erste, E_Regression), "");
    for (const Wertefeld* punkte : {&erste, &zweite}) {
        EXPECT_EQ(Rechne(*punkte, E2_Regression), "");
        TRegression direkt;
        direkt.Setdaten(*punkte);
        EXPECT_EQ(direkt.Set_Regression(E2_Regression), "");
        EXPECT_EQ(r.A(), direkt.A());
        EXPECT_EQ(r.B(), direkt.B());
        EXPECT_EQ(r.R2_Y(), direkt.R2_Y());
    }
}

TEST_F(Regression, FunktionenDerTransformiertenModelle)
{
    Rechne({{1, 1}, {e, 2}, {e * e, 3}}, Ln_Regression);
    EXPECT_EQ(r.Funktion(0), 0.0);
    EXPECT_EQ(r.Funktion(-1), 0.0);
    EXPECT_NAHE(r.Funktion(e * e * e), 4);
    EXPECT_NAHE(r.Umkehrfunktion(2), e);

    Rechne({{1, e}, {2, e * e}, {3, e * e * e}}, E_Regression);
    EXPECT_NAHE(r.Funktion(2), e * e);
    EXPECT_NAHE(r.Umkehrfunktion(e * e), 2);
    EXPECT_EQ(r.Umkehrfunktion(0), 0.0);
    EXPECT_EQ(r.Umkehrfunktion(-3), 0.0);

    Rechne({{1, e}, {2, e * e}, {3, e * e * e}}, E2_Regression);
    EXPECT_NAHE(r.Funktion(2), e * e);
    EXPECT_NAHE(r.Umkehrfunktion(e * e), 2);
    EXPECT_EQ(r.Umkehrfunktion(-1), 0.0);

    Rechne({{1, 3}, {4, 6}, {9, 9}}, P_Regression);
    EXPECT_NAHE(r.Funktion(16), 12);
    EXPECT_NAHE(r.Umkehrfunktion(12), 16);
    EXPECT_EQ(r.Funktion(0), 0.0);
    EXPECT_EQ(r.Funktion(-4), 0.0);
    EXPECT_EQ(r.Umkehrfunktion(0), 0.0);
}

TEST_F(Regression, InversesModell)
{
    EXPECT_EQ(Rechne({{1, 1}, {2, 0.5}, {4, 0.25}}, I_Regression), "");
    EXPECT_NAHE(r.A(), 0);
    EXPECT_NAHE(r.B(), 1);
    EXPECT_NAHE(r.Regression(), 1);
    EXPECT_NAHE(r.Nullstelle(), 0);
    EXPECT_EQ(r.Funcstr(), "Y = a + (b/x)");
    EXPECT_EQ(r.Art(), "Inverse ");
    EXPECT_EQ(r.Gleichung(), "Y = 0,000 + (1,000 / x)");
    EXPECT_EQ(r.Funktion(0), 0.0);
    EXPECT_NAHE(r.Funktion(8), 0.125);
    EXPECT_NAHE(r.Umkehrfunktion(0.5), 2);
    EXPECT_EQ(r.Umkehrfunktion(0), 0.0); // Y = A

    EXPECT_EQ(Rechne({{1, 3}, {2, 2.5}, {4, 2.25}}, I_Regression), "");
    EXPECT_NAHE(r.A(), 2);
    EXPECT_NAHE(r.B(), 1);
    EXPECT_NAHE(r.Nullstelle(), -0.5);
}

TEST_F(Regression, QuadratischesModell)
{
    EXPECT_EQ(Rechne({{0, 1}, {1, 2}, {2, 5}}, Q_Regression), "");
    EXPECT_NAHE(r.A(), 1);
    EXPECT_NAHE_TOL(r.B(), 0, 1e-12, 1e-12);
    EXPECT_NAHE(r.C(), 1);
    // R² = 1 − SS_res/SS_tot in Y: an exact parabola explains everything
    EXPECT_NAHE(r.Regression(), 1.0);
    EXPECT_NAHE(r.R2(), 1.0);
    EXPECT_EQ(r.Funcstr(), "Y = a + b*x+ c*x²");
    EXPECT_EQ(r.Art(), "Quadratische ");
    EXPECT_EQ(r.Gleichung(), "Y = 1,000 + 0,000*x + 1,000*x²");
    EXPECT_NAHE(r.Funktion(3), 10);
    EXPECT_NAHE(r.Umkehrfunktion(5), 2);
    EXPECT_TRUE(std::isnan(r.Umkehrfunktion(0.5)));
    // touching the vertex counts as no root
    Rechne({{-1, 2}, {0, 1}, {1, 2}}, Q_Regression);
    ASSERT_NAHE_NULL(r.B());
    EXPECT_TRUE(std::isnan(r.Umkehrfunktion(1)));
    // four points off a parabola by a cubic pattern: SS_res = 1/20, SS_tot = 42.75
    EXPECT_EQ(Rechne({{0, 1}, {1, 1}, {2, 4}, {3, 9}}, Q_Regression), "");
    EXPECT_NAHE(r.R2(), 1 - 0.05 / 42.75);
    EXPECT_NAHE(r.Regression(), std::sqrt(1 - 0.05 / 42.75));
}

// The parabola keeps its digits on calendar years: Y = 3 − 2x + 0.5x² for x = 2000 … 2020.
TEST_F(Regression, QuadratischAufJahreszahlen)
{
    Wertefeld punkte;
    for (int jahr = 2000; jahr <= 2020; ++jahr)
        punkte.push_back({static_cast<double>(jahr), 3 - 2.0 * jahr + 0.5 * jahr * jahr});
    EXPECT_EQ(Rechne(punkte, Q_Regression), "");
    EXPECT_NAHE_TOL(r.A(), 3, 1e-12, 0);
    EXPECT_NAHE_TOL(r.B(), -2, 1e-12, 0);
    EXPECT_NAHE_TOL(r.C(), 0.5, 1e-12, 0);
    EXPECT_NAHE_TOL(r.R2(), 1, 1e-15, 0);
}

// Refusals of the quadratic model: a parabola needs three different X, and a system the
// data cannot carry numerically is no parabola either. The refusal leaves the fit before.
TEST_F(Regression, QuadratischAbgelehnt)
{
    const std::string zuwenig = "Quadratische Regression\r\nFehler : Mindestens 3 verschiedene X Werte sind nötig !";
    const std::string singulaer = "Quadratische Regression\r\nFehler : Das Gleichungssystem ist numerisch singulär !";
    struct Fall {
        const char* name;
        Wertefeld punkte;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"zwei X", {{0, 1}, {1, 2}}, zuwenig},
        {"zwei X mehrfach", {{0, 1}, {0, 2}, {1, 3}, {1, 4}}, zuwenig},
        {"zwei krumme X", {{0.1, 1}, {0.3, 2}, {0.3, 2.5}}, zuwenig},
        {"drei X, fast gleich", {{1, 1}, {1 + 1e-15, 2}, {2, 3}}, singulaer},
    };
    for (const auto& fall : faelle) {
        Rechne({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, L_Regression);
        EXPECT_EQ(Rechne(fall.punkte, Q_Regression), fall.meldung) << fall.name;
        EXPECT_FALSE(r.Ok()) << fall.name;
        EXPECT_EQ(r.Mode(), Q_Regression) << fall.name;
        EXPECT_EQ(r.FunktionsArt(), Funktionsart::Linear) << fall.name;
        EXPECT_NAHE(r.A(), 0.5) << fall.name;
    }
}

TEST_F(Regression, KeineLaesstKoeffizientenStehen)
{
    Rechne({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, L_Regression);
    EXPECT_EQ(r.Set_Regression(Keine), "");
    EXPECT_NAHE(r.A(), 0.5);
    EXPECT_NAHE(r.B(), 0.8);
    EXPECT_EQ(r.Funktion(3), 0.0);
    EXPECT_EQ(r.Umkehrfunktion(3), 0.0);
    EXPECT_EQ(r.Gleichung(), "Y = undefiniert");
}

TEST_F(Regression, UnbekannterModusRechnetNichts)
{
    Rechne({{1, 1}, {2, 3}, {3, 2}, {4, 4}}, L_Regression);
    for (const int art : {13, -1, 255}) {
        EXPECT_EQ(r.Set_Regression(art), "") << art;
        EXPECT_EQ(r.Mode(), art);
        EXPECT_NAHE(r.A(), 0.5);
        EXPECT_EQ(r.Gleichung(), "Y = 0,500 + 0,800*x");
    }
}

// Faults outside the absorbing steps reach the caller with their German text.
TEST_F(Regression, GleitkommafehlerDerModelle)
{
    struct Fall {
        const char* name;
        Wertefeld punkte;
        int art;
        const char* text;
    };
    const Fall faelle[] = {
        // the intercept e^a of the exponential model is out of range
        {"exp, A zu groß", {{1000, 1}, {1001, 1 / e}}, E_Regression, Text_Ueberlauf},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Fehlertext(fall.punkte, fall.art), fall.text) << fall.name;
        EXPECT_EQ(r.Mode(), fall.art) << fall.name;
    }
}

TEST_F(Regression, GleitkommafehlerDerFunktionen)
{
    Rechne({{1, e}, {2, e * e}, {3, e * e * e}}, E_Regression);
    EXPECT_THROW(
        {
            try {
                (void)r.Funktion(1000);
            } catch (const EGleitkomma& fehler) {
                EXPECT_STREQ(fehler.what(), Text_Ueberlauf);
                throw;
            }
        },
        EGleitkomma);
    // the second exponential model answers NaN instead
    Rechne({{1, e}, {2, e * e}, {3, e * e * e}}, E2_Regression);
    EXPECT_TRUE(std::isnan(r.Funktion(1000)));
    EXPECT_NAHE(r.Funktion(1), e);
}

// Text typed where a number belongs reads as NaN; no model may crash on it.
TEST_F(Regression, NaNInDenDaten)
{
    const Wertefeld faelle[] = {
        {{1, 1}, {NaN, 2}, {3, 3}},
        {{1, 1}, {2, NaN}, {3, 3}},
        {{1, 1}, {2, 2, true}, {3, NaN, true}},
        {{NaN, NaN}, {NaN, NaN}},
    };
    for (const auto& punkte : faelle) {
        for (int art = Keine; art <= Q_Regression; ++art) {
            const std::string text = Fehlertext(punkte, art);
            EXPECT_TRUE(text.empty() || text == Text_Ungueltig) << art << " " << text;
        }
        const std::string text = Fehlertext(punkte, Suche_Regression);
        EXPECT_TRUE(text.empty() || text == Text_Ungueltig) << text;
    }
    // NaN only in Y: the linear fit goes through with NaN results
    EXPECT_EQ(Fehlertext({{1, 1}, {2, NaN}, {3, 3}}, L_Regression), "");
    EXPECT_TRUE(std::isnan(r.B()));
    EXPECT_TRUE(std::isnan(r.Funktion(2)));
    // NaN in X fails every comparison of the sums step
    EXPECT_EQ(Fehlertext({{1, 1}, {NaN, 2}, {3, 3}}, L_Regression), Text_Ungueltig);
}

struct Suchfall {
    const char* name;
    Wertefeld punkte;
    int gewaehlt;
};

TEST_F(Regression, SucheWaehltDasBesteModell)
{
    const Suchfall faelle[] = {
        {"Y = 3 sqrt X", {{1, 3}, {4, 6}, {9, 9}, {16, 12}}, P_Regression},
        {"Gerade; Potenz gleich gut, aber später", {{1, 2}, {2, 4}, {3, 6}}, L_Regression},
        // both exponential models reach the same R², the first one keeps it
        {"exponentiell", {{1, e}, {2, e * e}, {3, e * e * e}}, E_Regression},
        {"logarithmisch", {{1, 1}, {e, 2}, {e * e, 3}, {e * e * e, 4}}, Ln_Regression},
        {"invers", {{1, 3}, {2, 2.5}, {4, 2.25}, {5, 2.2}}, I_Regression},
        // Y = 2 + 3/X; an excluded point (-1, 0) forbids the logarithmic and power models
        // and both exponential ones
        {"invers, log verboten", {{-1, 0, true}, {1, 5}, {2, 3.5}, {3, 3}, {4, 2.75}, {5, 2.6}}, I_Regression},
        {"log erlaubt", {{1, 1}, {2, 1 + std::log(2.0)}, {3, 1 + std::log(3.0)}, {4, 1 + std::log(4.0)},
                         {5, 1 + std::log(5.0)}}, Ln_Regression},
        {"Parabel", {{-2, 4}, {-1, 1}, {0, 0}, {1, 1}, {2, 4}}, Q_Regression},
        // a straight line: the parabola fits it as well but pays for its third coefficient
        {"Gerade mit Streuung", {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 5}}, L_Regression},
        // replicates at two concentrations: the quadratic model refuses and is passed over
        {"zwei Konzentrationen", {{1, 2}, {1, 2.2}, {1, 1.9}, {10, 20}, {10, 21}, {10, 19.5}}, L_Regression},
        // all Y equal: the inverse model faults, no model can be judged, the first stays
        {"alle Y gleich", {{1, 5}, {2, 5}, {3, 5}}, L_Regression},
    };
    // Bit for bit, NaN equal to NaN.
    const auto gleich = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (const auto& fall : faelle) {
        // The chosen model, fitted directly after the same model before it.
        TRegression direkt = r;
        EXPECT_EQ(Rechne(fall.punkte, Suche_Regression), "") << fall.name;
        EXPECT_EQ(r.Mode(), fall.gewaehlt) << fall.name;
        EXPECT_EQ(r.FunktionsArt(), static_cast<Funktionsart>(fall.gewaehlt)) << fall.name;
        direkt.Setdaten(fall.punkte);
        EXPECT_EQ(direkt.Set_Regression(fall.gewaehlt), "") << fall.name;
        EXPECT_EQ(r.Gleichung(), direkt.Gleichung()) << fall.name;
        for (const auto wert : {&TRegression::A, &TRegression::B, &TRegression::C, &TRegression::Nullstelle,
                                &TRegression::Korrelation, &TRegression::Varianz, &TRegression::Regression,
                                &TRegression::R2, &TRegression::R2_Y, &TRegression::Standard_X,
                                &TRegression::Standard_Y})
            EXPECT_TRUE(gleich((r.*wert)(), (direkt.*wert)())) << fall.name << " " << (r.*wert)();
        EXPECT_EQ(r.N2(), direkt.N2()) << fall.name;
        EXPECT_EQ(r.Paralellbestimmungen(), direkt.Paralellbestimmungen()) << fall.name;
        EXPECT_EQ(r.Ok(), direkt.Ok()) << fall.name;
        EXPECT_TRUE(r.Vorgaben() == direkt.Vorgaben()) << fall.name;
        const auto k = r.Koeffizienten();
        const auto k_direkt = direkt.Koeffizienten();
        ASSERT_EQ(k.size(), k_direkt.size()) << fall.name;
        for (std::size_t i = 0; i < k.size(); ++i)
            EXPECT_TRUE(k[i].Name == k_direkt[i].Name && gleich(k[i].Wert, k_direkt[i].Wert) &&
                        gleich(k[i].Standardfehler, k_direkt[i].Standardfehler))
                << fall.name << " " << k[i].Name;
        // Update fits the model found, it does not search again
        r.Update();
        EXPECT_EQ(r.Mode(), fall.gewaehlt) << fall.name;
    }
}

// A long series: the search takes the logarithms of X and Y on two threads ahead of the
// trials, and the logarithmic model's residuals come from the logarithms its line was fitted
// to. Every model's residual sum in Y is still the sum of its curve's residuals point by
// point, and the search ranks every model as fitting it directly does, to the bit.
TEST_F(Regression, LangeReiheSucheWieDirekteAnpassung)
{
    Wertefeld punkte;
    for (int k = 0; k < 50001; ++k) {
        const double x = 1 + k / 4096.0;
        punkte.push_back({x, 2 * std::pow(x, 1.3) * (1 + 0.01 * std::sin(k)), k % 997 == 5});
    }
    EXPECT_EQ(Rechne(punkte, Suche_Regression), "");
    const std::vector<Modellrang> rangfolge = r.Rangfolge();
    ASSERT_EQ(rangfolge.size(), 7u);
    for (const Modellrang& rang : rangfolge) {
        TRegression direkt;
        direkt.Setdaten(punkte);
        ASSERT_EQ(direkt.Set_Regression(rang.Modus), "") << rang.Modus;
        // The search's measure: R² in Y adjusted for the number of coefficients.
        const Modell& modell = direkt.Aktuelles_Modell();
        const long double n = direkt.N2();
        const long double r2 = 1 - (modell.Restquadratsumme_Y() / (n - modell.Parameterzahl())) /
                                       (Zentriert_Summieren(punkte).Syy / (n - 1));
        EXPECT_EQ(rang.Guete, static_cast<double>(r2)) << rang.Modus;
        // The line and the polynomial sum their residuals without rounding the curve to double.
        if (rang.Modus == L_Regression || rang.Modus == Q_Regression)
            continue;
        long double summe = 0.0L;
        for (const Werttyp& p : punkte)
            if (!p.Ausschluss) {
                const long double rest = p.Y - static_cast<long double>(modell.Wert(p.X));
                summe += rest * rest;
            }
        EXPECT_EQ(modell.Restquadratsumme_Y(), summe) << rang.Modus;
    }
    EXPECT_EQ(r.Mode(), P_Regression);
}

// The ranking of a search: best first by adjusted R² in Y, failed models last with their
// message; it lives as long as the points and the chosen model do.
TEST_F(Regression, SucheZeigtDieRangfolge)
{
    const Wertefeld punkte = {{1, 3}, {4, 6}, {9, 9}, {16, 12}, {25, 15.1}};
    EXPECT_EQ(Rechne(punkte, Suche_Regression), "");
    ASSERT_EQ(r.Rangfolge().size(), 7u);
    EXPECT_EQ(r.Rangfolge().front().Modus, r.Mode());
    for (std::size_t i = 1; i < r.Rangfolge().size(); ++i)
        EXPECT_GE(r.Rangfolge()[i - 1].Guete, r.Rangfolge()[i].Guete) << i;
    for (const Modellrang& rang : r.Rangfolge()) {
        EXPECT_TRUE(rang.Meldung.empty()) << rang.Modus;
        EXPECT_LE(rang.Guete, 1.0) << rang.Modus;
    }
    r.Update();
    EXPECT_EQ(r.Rangfolge().size(), 7u);
    r.Set_Regression(L_Regression);
    EXPECT_TRUE(r.Rangfolge().empty());

    // a point with Y = 0 forbids the models in ln Y; they come last with their message
    EXPECT_EQ(Rechne({{1, 0}, {2, 2}, {3, 4.1}, {4, 5.9}}, Suche_Regression), "");
    ASSERT_EQ(r.Rangfolge().size(), 7u);
    for (std::size_t i = 4; i < 7; ++i) {
        EXPECT_TRUE(std::isnan(r.Rangfolge()[i].Guete)) << i;
        EXPECT_FALSE(r.Rangfolge()[i].Meldung.empty()) << i;
    }
    EXPECT_EQ(r.Rangfolge()[4].Modus, E_Regression);
    // new points drop the ranking, the same points keep it
    r.Setdaten({{1, 0}, {2, 2}, {3, 4.1}, {4, 5.9}});
    EXPECT_FALSE(r.Rangfolge().empty());
    r.Setdaten({{1, 0}, {2, 2}, {3, 4.1}, {4, 6}});
    EXPECT_TRUE(r.Rangfolge().empty());
}

TEST_F(Regression, SucheOhneGueltigeDaten)
{
    EXPECT_EQ(Rechne({{2, 1}, {2, 3}}, Suche_Regression), Auswertungsfehler);
    EXPECT_EQ(r.Mode(), L_Regression);
}

} // namespace
} // namespace fitwerk
