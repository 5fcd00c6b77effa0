#include "formula/Formel.h"
#include "formula/Formelauswertung.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace fitwerk {
namespace {

double Einmal(const char* text, std::vector<double> p, double x)
{
    Formelauswertung auswertung(Formel::Lesen(text));
    return auswertung.Wert(p, x);
}

TEST(Formel, ParameterInDerReihenfolgeDesErstenAuftretens)
{
    const auto formel = Formel::Lesen("y0 + A*exp(-x/tau) + A*1e-3 + 2.5E+2*tau");
    EXPECT_EQ(formel.Parameter(), (std::vector<std::string>{"y0", "A", "tau"}));
    EXPECT_TRUE(formel.Haengt_von_x_ab());
    EXPECT_FALSE(Formel::Lesen("a + pi").Haengt_von_x_ab());
    EXPECT_EQ(Formel::Lesen("a + pi").Parameter(), (std::vector<std::string>{"a"}));
}

TEST(Formel, VorrangWieInDerMathematik)
{
    struct Fall {
        const char* text;
        std::vector<double> p;
        double x;
        double erwartet;
    };
    const Fall faelle[] = {
        {"-x^2 + a", {1}, 3, -8},               // the sign binds weaker than the power
        {"2^3^2", {}, 0, 512},                  // right-associative
        {"a*-x", {2}, 3, -6},
        {"2^-x", {}, 1, 0.5},
        {"(-x)^2", {}, 3, 9},
        {"x/a/2", {3}, 12, 2},                  // left-associative
        {"a - x - 1", {10}, 3, 6},
        {"ln(exp(x)) + log10(100) + sqrt(4) + abs(-1)", {}, 0.5, 5.5},
        {"sin(pi/2) + cos(0) + tan(0) + atan(1)*4/pi", {}, 0, 3},
        {"sinh(0) + cosh(0) + tanh(0)", {}, 0, 1},
        {".5 + 1.e1 + 2E-1", {}, 0, 10.7},
        {"b1*(1-exp(-b2*x))", {500, 1e-4}, 1000, 500 * (1 - std::exp(-0.1))},
    };
    for (const auto& fall : faelle)
        EXPECT_NAHE_TOL(Einmal(fall.text, fall.p, fall.x), fall.erwartet, 1e-15, 1e-15) << fall.text;
}

TEST(Formel, FehlerNennenDieStelle)
{
    struct Fall {
        const char* text;
        int stelle;
        const char* teil;
    };
    const Fall faelle[] = {
        {"a*x + ", 6, "endet unerwartet"},
        {"a*(x + 1", 0, "Klammer"},
        {"2a*x", 2, "fehlt ein Operator"},
        {"a*x)", 4, "Klammer"},
        {"a * x²", 6, "„²“"},
        {"a*x + 1,5", 8, "Punkt"},
        {"a < x", 3, "„<“"},
        {"foo(x)", 1, "foo"},
        {"   ", 0, "leer"},
        {"sin(x, a)", 6, "Komma"},
    };
    for (const auto& fall : faelle) {
        try {
            (void)Formel::Lesen(fall.text);
            ADD_FAILURE() << fall.text << " was read";
        } catch (const EFormel& fehler) {
            if (fall.stelle != 0) {
                EXPECT_EQ(fehler.Stelle(), fall.stelle) << fall.text << ": " << fehler.what();
            }
            EXPECT_NE(std::string(fehler.what()).find(fall.teil), std::string::npos) << fehler.what();
        }
    }
}

TEST(Formel, WerteUeberVieleX)
{
    Formelauswertung auswertung(Formel::Lesen("y0 + A*exp(-(x - xc)^2/(2*w^2))"));
    std::vector<double> x(10001), werte(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = -5 + 1e-3 * static_cast<double>(i);
    const std::vector<double> p = {0.5, 2, 0.25, 1.5};
    auswertung.Werte(p, x, werte);
    for (std::size_t i = 0; i < x.size(); i += 997) {
        const double d = x[i] - 0.25;
        EXPECT_NAHE_TOL(werte[i], 0.5 + 2 * std::exp(-d * d / (2 * 2.25)), 1e-15, 1e-15);
    }
}

} // namespace
} // namespace fitwerk
