#include "formula/Formelanpassung.h"
#include "formula/Formelband.h"
#include "formula/Formelprogramm.h"
#include "formula/Nistpruefung.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fitwerk {
namespace {

std::vector<Nistproblem> Alle_Probleme()
{
    auto probleme = Nistprobleme_Laden(FITWERK_TESTDATEN "/nist-nls");
    EXPECT_GE(probleme.size(), 26u);
    return probleme;
}

// Every NIST problem from both starting points: either solved to the certified digits
// (parameters and residual sum of squares to 6, standard errors to 3) or refused. A
// result reported as a success is never wrong.
TEST(Formelanpassung, NistReferenzproblemeGeloestOderAbgelehnt)
{
    int geloest = 0;
    int faelle = 0;
    for (const auto& p : Alle_Probleme()) {
        const auto formel = Formel::Lesen(p.formel);
        ASSERT_EQ(formel.Parameter().size(), p.zertifiziert.size()) << p.name;
        for (const auto* start : {&p.start1, &p.start2}) {
            const auto e = Nist_Anpassen(p, *start);
            ++faelle;
            const char* welcher = start == &p.start1 ? "Start 1" : "Start 2";
            if (!e.ok) {
                std::printf("%-10s %s: abgelehnt: %s\n", p.name.c_str(), welcher, e.meldung.c_str());
                continue;
            }
            const auto b = Nist_Vergleichen(p, e);
            std::printf("%-10s %s: %5.1f %5.1f %5.1f  (%d it.)\n", p.name.c_str(), welcher, b.parameter, b.fehler,
                        b.rss, e.iterationen);
            EXPECT_GE(b.parameter, 6) << p.name << ' ' << welcher;
            geloest += b.Geloest();
            // Residuals at the resolution of double arithmetic (Lanczos1: 1e-13 on values
            // near 1) leave the sum of squares few digits; the fit has to say so.
            if (e.meldung.find("Rechengenauigkeit") != std::string::npos) {
                EXPECT_GE(b.fehler, 2.5) << p.name << ' ' << welcher;
                EXPECT_GE(b.rss, 2) << p.name << ' ' << welcher;
                continue;
            }
            EXPECT_GE(b.fehler, 3) << p.name << ' ' << welcher;
            EXPECT_GE(b.rss, 6) << p.name << ' ' << welcher;
        }
    }
    std::printf("gelöst: %d von %d\n", geloest, faelle);
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

std::vector<Parametervorgabe> Starts(std::initializer_list<double> werte)
{
    std::vector<Parametervorgabe> v;
    for (double w : werte)
        v.push_back({.start = w});
    return v;
}

// A straight line typed as a formula gives what the closed form gives: b = 0.8, a = 0.6,
// RSS = 3.6, s² = 1.2, SE(b) = √(1.2/10), SE(a) = √(1.2·(1/5 + 9/10)), R² = 0.64.
// A long series is condensed, split between two threads and polished on double
// residuals: on points exactly on a peak it still lands on the peak's own parameters.
TEST(Formelanpassung, LangeReiheInZweiHaelften)
{
    const Formel formel = Formel::Lesen("y0 + A*exp(-(x - xc)^2/(2*w^2))");
    const std::size_t n = 100000; // 4 parameters: beyond the long-series threshold
    std::vector<double> x(n);
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = 10.0 * static_cast<double>(i) / static_cast<double>(n);
        y[i] = 1 + 5 * std::exp(-(x[i] - 4.2) * (x[i] - 4.2) / (2 * 0.49));
    }
    const std::vector<Parametervorgabe> start = {{.start = 0.8}, {.start = 4}, {.start = 4}, {.start = 1}};
    const Formelergebnis e = Formel_Anpassen(formel, x, y, start);
    ASSERT_TRUE(e.ok) << e.meldung;
    const double erwartet[] = {1, 5, 4.2, 0.7};
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_NAHE_TOL(std::fabs(e.parameter[j].wert), erwartet[j], 1e-12, 0) << e.parameter[j].name;
    EXPECT_LT(e.restquadratsumme, 1e-24);
}

// A long series is condensed for the search and never held as a whole Jacobian: on a
// noisy parabola (linear in its parameters, so the least-squares solution is that of the
// normal equations, solved here in long double) values, standard errors, correlations and
// residual sum come out as from the whole system; with weights and with a parameter held.
TEST(Formelanpassung, LangeReiheWieDieNormalgleichungen)
{
    const std::size_t n = 150000; // times 3 parameters: beyond the long-series threshold
    std::vector<double> x(n);
    std::vector<double> y(n);
    std::vector<double> w(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = 10.0 * static_cast<double>(i) / static_cast<double>(n);
        y[i] = 2 + 0.5 * x[i] - 0.03 * x[i] * x[i] + 0.2 * std::sin(static_cast<double>(i) * 12.9898);
        w[i] = 1 + static_cast<double>(i % 7);
    }
    struct Fall {
        bool gewichtet;
        bool c_fest; // c held at -0.03
    };
    for (const Fall fall : {Fall{false, false}, Fall{true, false}, Fall{false, true}}) {
        // Reference: Σw·φφᵀ·p = Σw·φ·y with φ = (1, x, x²), or (1, x) and y + 0.03x².
        const std::size_t k = fall.c_fest ? 2 : 3;
        long double a[3][3] = {};
        long double b[3] = {};
        for (std::size_t i = 0; i < n; ++i) {
            const long double phi[3] = {1, x[i], static_cast<long double>(x[i]) * x[i]};
            const long double g = fall.gewichtet ? w[i] : 1;
            const long double rechts = y[i] + (fall.c_fest ? 0.03L * phi[2] : 0);
            for (std::size_t r = 0; r < k; ++r) {
                b[r] += g * phi[r] * rechts;
                for (std::size_t c = 0; c < k; ++c)
                    a[r][c] += g * phi[r] * phi[c];
            }
        }
        // Gauss-Jordan on [A | b | I]: the solution and A⁻¹.
        long double m[3][7] = {};
        for (std::size_t r = 0; r < k; ++r) {
            for (std::size_t c = 0; c < k; ++c)
                m[r][c] = a[r][c];
            m[r][k] = b[r];
            m[r][k + 1 + r] = 1;
        }
        for (std::size_t c = 0; c < k; ++c) {
            for (std::size_t r = 0; r < k; ++r) {
                if (r == c)
                    continue;
                const long double f = m[r][c] / m[c][c];
                for (std::size_t s = 0; s < 2 * k + 1; ++s)
                    m[r][s] -= f * m[c][s];
            }
        }
        long double p[3];
        for (std::size_t r = 0; r < k; ++r)
            p[r] = m[r][k] / m[r][r];
        long double rss = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const long double f = p[0] + p[1] * x[i] + (fall.c_fest ? -0.03L : p[2]) * x[i] * x[i];
            rss += (fall.gewichtet ? w[i] : 1) * (y[i] - f) * (y[i] - f);
        }
        const long double s2 = rss / static_cast<long double>(n - k);
        const auto kov = [&](std::size_t r, std::size_t c) { return s2 * m[r][k + 1 + c] / m[r][r]; };

        auto start = Starts({1, 1, -0.03});
        start[2].fest = fall.c_fest;
        const auto e = Formel_Anpassen(Formel::Lesen("a + b*x + c*x^2"), x, y, start,
                                       fall.gewichtet ? std::span<const double>(w) : std::span<const double>());
        ASSERT_TRUE(e.ok) << e.meldung;
        EXPECT_NAHE_TOL(e.restquadratsumme, static_cast<double>(rss), 1e-12, 0);
        for (std::size_t r = 0; r < k; ++r) {
            EXPECT_NAHE_TOL(e.parameter[r].wert, static_cast<double>(p[r]), 1e-11, 1e-13) << r;
            EXPECT_NAHE_TOL(e.parameter[r].standardfehler, static_cast<double>(std::sqrt(kov(r, r))), 1e-9, 0) << r;
            for (std::size_t c = 0; c < k; ++c)
                EXPECT_NAHE_TOL(e.korrelationen[r * k + c],
                                static_cast<double>(kov(r, c) / std::sqrt(kov(r, r) * kov(c, c))), 1e-9, 1e-12)
                    << r << c;
        }
    }
    // Condensed, the rank test still sees that a and b cannot be told apart.
    const auto e = Formel_Anpassen(Formel::Lesen("a*b + c*x"), x, y, Starts({1, 1, 0}));
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("nicht bestimmbar"), std::string::npos) << e.meldung;
}

TEST(Formelanpassung, GeradeWieDieGeschlosseneForm)
{
    const std::vector<double> x = {1, 2, 3, 4, 5};
    const std::vector<double> y = {1, 3, 2, 5, 4};
    const auto e = Formel_Anpassen(Formel::Lesen("a + b*x"), x, y, Starts({0, 0}));
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_NAHE_TOL(e.parameter[0].wert, 0.6, 1e-12, 1e-13);
    EXPECT_NAHE_TOL(e.parameter[1].wert, 0.8, 1e-12, 0);
    EXPECT_NAHE_TOL(e.parameter[0].standardfehler, std::sqrt(1.32), 1e-9, 0);
    EXPECT_NAHE_TOL(e.parameter[1].standardfehler, std::sqrt(0.12), 1e-9, 0);
    // t(0.975; 3) = 3.182446305284263
    EXPECT_NAHE_TOL(e.parameter[1].obergrenze, 0.8 + 3.182446305284263 * std::sqrt(0.12), 1e-9, 0);
    EXPECT_NAHE_TOL(e.restquadratsumme, 3.6, 1e-12, 0);
    EXPECT_NAHE_TOL(e.reststandardabweichung, std::sqrt(1.2), 1e-12, 0);
    EXPECT_EQ(e.freiheitsgrade, 3);
    EXPECT_NAHE_TOL(e.r2, 0.64, 1e-12, 0);
    EXPECT_NAHE_TOL(e.r2_adjustiert, 1 - (3.6 / 3) / (10.0 / 4), 1e-12, 0);
    // corr(a, b) = -x̄/√(x̄² + Sxx/n) = -3/√(9 + 2)
    EXPECT_NAHE_TOL(e.korrelationen[1], -3 / std::sqrt(11.0), 1e-9, 0);
}

TEST(Formelanpassung, GrenzenUndFesteParameter)
{
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i <= 20; ++i) {
        x.push_back(0.5 * i);
        y.push_back(1 + 3 * std::exp(-x.back() / 2));
    }
    const auto formel = Formel::Lesen("y0 + A*exp(-x/tau)");
    auto vorgaben = Starts({1, 1, 1});
    vorgaben[0].fest = true;
    const auto e = Formel_Anpassen(formel, x, y, vorgaben);
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(e.parameter[0].wert, 1);
    EXPECT_TRUE(e.parameter[0].fest);
    EXPECT_TRUE(std::isnan(e.parameter[0].standardfehler));
    EXPECT_NAHE_TOL(e.parameter[1].wert, 3, 1e-10, 0);
    EXPECT_NAHE_TOL(e.parameter[2].wert, 2, 1e-10, 0);
    EXPECT_EQ(e.freiheitsgrade, 19);
    EXPECT_EQ(e.korrelationen.size(), 4u);

    // The least-squares slope of y = 3x is 3; held below 2 it rests on the bound.
    const std::vector<double> gx = {1, 2, 3, 4};
    const std::vector<double> gy = {3, 6, 9, 12};
    auto begrenzt = Starts({1});
    begrenzt[0].oben = 2;
    const auto g = Formel_Anpassen(Formel::Lesen("a*x"), gx, gy, begrenzt);
    ASSERT_TRUE(g.ok) << g.meldung;
    EXPECT_EQ(g.parameter[0].wert, 2);
}

TEST(Formelanpassung, AblehnungenNennenDenGrund)
{
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 1; i <= 10; ++i) {
        x.push_back(i);
        y.push_back(5 + 0.01 * ((i * 7) % 5 - 2));
    }
    struct Fall {
        const char* formel;
        std::vector<Parametervorgabe> vorgaben;
        const char* grund;
    };
    auto fest = Starts({1, 2});
    fest[0].fest = fest[1].fest = true;
    auto ausserhalb = Starts({3});
    ausserhalb[0].oben = 2;
    const Fall faelle[] = {
        {"a*b + c*x", Starts({1, 1, 0}), "nicht bestimmbar"},
        {"sqrt(x - a)", Starts({5}), "bei X = 1 nicht definiert"},
        // The flat data pull b to infinity, where exp(x/b) no longer depends on x.
        {"a*exp(x/b)", Starts({5, 100}), ""},
        {"a + b*x", fest, "nichts anzupassen"},
        {"a", ausserhalb, "außerhalb seiner Grenzen"},
        {"a + b*x", Starts({1}), "Startwert"},
    };
    for (const auto& fall : faelle) {
        const auto e = Formel_Anpassen(Formel::Lesen(fall.formel), x, y, fall.vorgaben);
        EXPECT_FALSE(e.ok) << fall.formel;
        EXPECT_NE(e.meldung.find(fall.grund), std::string::npos) << fall.formel << ": " << e.meldung;
    }
    const std::vector<double> drei = {1, 2, 3};
    const auto wenige = Formel_Anpassen(Formel::Lesen("a + b*x + c*x^2"), drei, drei, Starts({0, 0, 0}));
    EXPECT_FALSE(wenige.ok);
    EXPECT_NE(wenige.meldung.find("mindestens 4 Meßwerte"), std::string::npos) << wenige.meldung;
}

} // namespace
} // namespace fitwerk


namespace fitwerk {
namespace {

// For a straight line the delta method is exact: the classical half widths
// t·s·√(1/n + (x - x̄)²/Sxx) and t·s·√(1 + 1/n + (x - x̄)²/Sxx), with x̄ = 3, Sxx = 10, s² = 1.2.
TEST(Formelanpassung, BandWieBeiDerGeraden)
{
    const std::vector<double> x = {1, 2, 3, 4, 5};
    const std::vector<double> y = {1, 3, 2, 5, 4};
    const auto formel = Formel::Lesen("a + b*x");
    const auto e = Formel_Anpassen(formel, x, y, Starts({0, 0}));
    ASSERT_TRUE(e.ok);
    const Formelprogramm programm(formel);
    const double t = 3.182446305284263;
    for (double stelle : {-1.0, 3.0, 4.5, 10.0}) {
        const auto band = Formelband(programm, e, stelle, 0.95);
        const double h = 1.0 / 5 + (stelle - 3) * (stelle - 3) / 10;
        EXPECT_NAHE_TOL(band.wert, 0.6 + 0.8 * stelle, 1e-12, 1e-12);
        EXPECT_NAHE_TOL(band.vertrauen, t * std::sqrt(1.2 * h), 1e-9, 0) << stelle;
        EXPECT_NAHE_TOL(band.vorhersage, t * std::sqrt(1.2 * (1 + h)), 1e-9, 0) << stelle;
    }
}

} // namespace
} // namespace fitwerk
