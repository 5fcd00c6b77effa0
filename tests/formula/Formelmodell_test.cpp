#include "formula/Formel.h"
#include "formula/Formelauswertung.h"
#include "formula/Formelmodell.h"
#include "formula/Modellkatalog.h"
#include "formula/Nistproblem.h"

#include "support/Vergleich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace fitwerk {
namespace {

// NIST's Misra1d, y = b1·b2·x/(1 + b2·x), is Michaelis–Menten with Vmax = b1 and Km = 1/b2:
// the same least-squares problem, so the certified values carry over (SE(Km) = SE(b2)/b2²).
class Michaelis_Menten : public ::testing::Test {
protected:
    static const Nistproblem& Misra1d()
    {
        static const Nistproblem problem = [] {
            for (auto& p : Nistprobleme_Laden(FITWERK_TESTDATEN "/nist-nls"))
                if (p.name == "Misra1d")
                    return p;
            ADD_FAILURE() << "Misra1d fehlt";
            return Nistproblem{};
        }();
        return problem;
    }
    static Formelmodell Angepasst()
    {
        const auto& p = Misra1d();
        Formelmodell modell(Katalogeinstellung(*Katalogmodell_Finden("michaelis_menten"), p.x, p.y));
        EXPECT_EQ(modell.Anpassen(p.x, p.y), "");
        return modell;
    }

    static constexpr double Vmax = 4.3736970754E+02;
    static constexpr double SE_Vmax = 3.6489174345E+00;
    // 1/b2 and SE(b2)/b2² of the certified b2 = 3.0227324449E-04, SE 2.9334354479E-06.
    static constexpr double Km = 3308.2650159368725;
    static constexpr double SE_Km = 32.105328690835333;
    // t quantiles for 12 degrees of freedom: 97.5 %, 98.75 % and 99.5 %.
    static constexpr double t95 = 2.1788128296672284;
    static constexpr double t975 = 2.5600329593592475;
    static constexpr double t99 = 3.0545395893929017;
};

TEST_F(Michaelis_Menten, KatalogstartFindetDieZertifiziertenWerte)
{
    const Formelmodell modell = Angepasst();
    ASSERT_TRUE(modell.Angepasst());
    const auto& p = modell.Parameter();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].name, "Vmax");
    EXPECT_EQ(p[1].name, "Km");
    EXPECT_NAHE_TOL(p[0].wert, Vmax, 1e-9, 0);
    EXPECT_NAHE_TOL(p[1].wert, Km, 1e-9, 0);
    EXPECT_NAHE_TOL(p[0].standardfehler, SE_Vmax, 1e-7, 0);
    EXPECT_NAHE_TOL(p[1].standardfehler, SE_Km, 1e-7, 0);
    EXPECT_NAHE_TOL(p[1].untergrenze, Km - t95 * SE_Km, 1e-9, 0);
    EXPECT_NAHE_TOL(p[1].obergrenze, Km + t95 * SE_Km, 1e-9, 0);
    EXPECT_FALSE(p[0].fest);
    EXPECT_NAHE_TOL(modell.Restquadratsumme(), 5.6419295283E-02, 1e-9, 0);
    EXPECT_NAHE_TOL(modell.Reststandardabweichung(), 6.8568272111E-02, 1e-9, 0);
    EXPECT_EQ(modell.Freiheitsgrade(), 12);
    EXPECT_EQ(modell.Anzahl(), 14);
    EXPECT_EQ(modell.Freie_Parameter(), (std::vector<std::string>{"Vmax", "Km"}));
    EXPECT_EQ(modell.Korrelation(0, 0), 1.0);
    EXPECT_EQ(modell.Korrelation(0, 1), modell.Korrelation(1, 0));
    EXPECT_GT(modell.Iterationen(), 0);
    EXPECT_FALSE(modell.Abbruchgrund().empty());

    EXPECT_NAHE_TOL(modell.Wert(1000), Vmax * 1000 / (Km + 1000), 1e-9, 0);
    EXPECT_EQ(modell.Gleichung(), "Y = 437.37*x/(3308.27 + x)");
}

TEST_F(Michaelis_Menten, BaenderUndUmkehrwerte)
{
    const Formelmodell modell = Angepasst();
    const double s = 6.8568272111E-02;
    for (const double x : {77.6, 500.0, 1000.0}) {
        const auto v95 = modell.Vertrauensband(x, 1);
        const auto v99 = modell.Vertrauensband(x, 3);
        const auto p95 = modell.Band(x, 1);
        const auto p975 = modell.Band(x, 2);
        ASSERT_TRUE(v95 && v99 && p95 && p975);
        const double y = modell.Wert(x);
        EXPECT_NAHE_TOL((v95->Unten + v95->Oben) / 2, y, 1e-12, 0);
        // The same standard error of the curve under every level, scaled by its t quantile.
        const double se_kurve = (v95->Oben - v95->Unten) / (2 * t95);
        EXPECT_NAHE_TOL((v99->Oben - y) / t99, se_kurve, 1e-9, 0);
        // A new measurement adds the residual variance.
        EXPECT_NAHE_TOL((p95->Oben - y) / t95, std::hypot(se_kurve, s), 1e-9, 0);
        EXPECT_NAHE_TOL((y - p975->Unten) / t975, std::hypot(se_kurve, s), 1e-9, 0);
    }

    const double y500 = modell.Wert(500);
    const auto wurzeln = modell.Umkehrwerte(y500, 77.6, 1000);
    ASSERT_EQ(wurzeln.size(), 1u);
    EXPECT_NAHE_TOL(wurzeln[0], 500, 1e-12, 0);
    EXPECT_TRUE(modell.Umkehrwerte(Vmax + 1, 77.6, 1000).empty());
}

TEST_F(Michaelis_Menten, AblehnungLaesstDieAnpassungStehen)
{
    Formelmodell modell = Angepasst();
    const Formelmodell vorher = modell;
    const std::vector<double> zwei = {1, 2};
    const std::vector<double> mit_nan = {1, 2, std::nan(""), 4};
    const std::vector<double> vier = {1, 2, 3, 4};
    Formeleinstellung kaputt = modell.Einstellung();
    kaputt.Ausdruck = "Vmax*x/(Km + x";

    EXPECT_NE(modell.Anpassen(zwei, zwei).find("mindestens 3 Meßwerte"), std::string::npos);
    EXPECT_NE(modell.Anpassen(vier, mit_nan).find("keine Zahl"), std::string::npos);
    EXPECT_NE(modell.Anpassen(kaputt, vier, vier).find("Klammer"), std::string::npos);
    for (const Formelmodell* m : {static_cast<const Formelmodell*>(&modell), &vorher}) {
        EXPECT_EQ(m->Einstellung(), vorher.Einstellung());
        EXPECT_NAHE_TOL(m->Parameter()[0].wert, Vmax, 1e-9, 0);
        EXPECT_NAHE_TOL(m->Restquadratsumme(), 5.6419295283E-02, 1e-9, 0);
        EXPECT_EQ(m->Gleichung(), "Y = 437.37*x/(3308.27 + x)");
    }
}

// A copy keeps its own fit when the original is fitted anew, and a new setting is taken
// over with a successful fit.
TEST_F(Michaelis_Menten, KopieIstUnabhaengig)
{
    Formelmodell modell = Angepasst();
    const Formelmodell kopie = modell;
    const std::vector<double> x = {1, 2, 3, 4, 5};
    const std::vector<double> y = {1, 3, 2, 5, 4};
    Formeleinstellung gerade;
    gerade.Ausdruck = "a + b*x";
    gerade.Parameter = {{"a", {}}, {"b", {}}};
    ASSERT_EQ(modell.Anpassen(gerade, x, y), "");
    EXPECT_EQ(modell.Einstellung(), gerade);
    EXPECT_NAHE(modell.Wert(10), 0.6 + 0.8 * 10);
    EXPECT_EQ(kopie.Einstellung().Ausdruck, "Vmax*x/(Km + x)");
    EXPECT_NAHE_TOL(kopie.Wert(1000), Vmax * 1000 / (Km + 1000), 1e-9, 0);
    EXPECT_EQ(kopie.Freiheitsgrade(), 12);
}

TEST(Formelmodell, OhneAnpassungNichts)
{
    Formeleinstellung e;
    e.Ausdruck = "a*exp(-x/t)";
    const Formelmodell modell(e);
    EXPECT_FALSE(modell.Angepasst());
    EXPECT_TRUE(std::isnan(modell.Wert(1)));
    EXPECT_FALSE(modell.Band(1, 1));
    EXPECT_FALSE(modell.Vertrauensband(1, 1));
    EXPECT_TRUE(modell.Umkehrwerte(1, 0, 2).empty());
    EXPECT_TRUE(modell.Parameter().empty());
    EXPECT_EQ(modell.Gleichung(), "Y = a*exp(-x/t)");
}

// Negative values stand in parentheses, so "-" before them and "^" after them keep their
// meaning; names inside numbers and function names stay. The closed form of the line
// through these points is a = -0.6, b = -0.8.
TEST(Formelmodell, GleichungLiestSichAlsFormel)
{
    const std::vector<double> x = {1, 2, 3, 4, 5};
    const std::vector<double> y = {-1, -3, -2, -5, -4};
    Formeleinstellung e;
    e.Ausdruck = "a - -b*x + 0*exp(1.5e-3*x)";
    e.Parameter = {{"a", {}}, {"b", {}}};
    Formelmodell modell(e);
    ASSERT_EQ(modell.Anpassen(x, y), "");
    EXPECT_EQ(modell.Gleichung(), "Y = (-0.6) - -(-0.8)*x + 0*exp(1.5e-3*x)");
    const Formel wieder = Formel::Lesen(modell.Gleichung().substr(4));
    EXPECT_TRUE(wieder.Parameter().empty());
    EXPECT_NAHE(Formelauswertung(wieder).Wert({}, 10), modell.Wert(10));
}

TEST(Formelmodell, EinstellungPruefen)
{
    const auto einstellung = [](const char* ausdruck, std::vector<Formelparameter> parameter) {
        return Formeleinstellung{ausdruck, std::move(parameter)};
    };
    const Parametervorgabe offen{};
    const Parametervorgabe fest{.start = 2, .fest = true};
    const Parametervorgabe gleiche_grenzen{.start = 1, .unten = 1, .oben = 1};
    const Parametervorgabe ausserhalb{.start = 5, .unten = 0, .oben = 1};
    const Parametervorgabe keine_zahl{.start = std::nan("")};
    struct Fall {
        Formeleinstellung e;
        const char* grund;
    };
    const Fall faelle[] = {
        {einstellung("a*x", {{"a", offen}}), ""},
        // Settings of names the formula no longer has do no harm.
        {einstellung("a*x", {{"b", fest}, {"a", offen}}), ""},
        {einstellung("a*x +", {{"a", offen}}), "Stelle 6"},
        {einstellung("2*x", {}), "keinen Parameter"},
        {einstellung("a*x + b", {{"a", offen}}), "Parameter b fehlt der Startwert"},
        {einstellung("a*x + b", {{"a", offen}, {"b", gleiche_grenzen}}), "Untergrenze von b muss kleiner"},
        {einstellung("a*x", {{"a", ausserhalb}}), "außerhalb seiner Grenzen"},
        {einstellung("a*x", {{"a", keine_zahl}}), "keine Zahl"},
        {einstellung("a*x", {{"a", fest}}), "Alle Parameter sind fest"},
    };
    for (const auto& fall : faelle) {
        const std::string fehler = Einstellung_Pruefen(fall.e);
        if (*fall.grund == '\0')
            EXPECT_EQ(fehler, "") << fall.e.Ausdruck;
        else
            EXPECT_NE(fehler.find(fall.grund), std::string::npos) << fall.e.Ausdruck << ": " << fehler;
    }
}

TEST(Formelmodell, ParameterAbgleichenUndKatalogeinstellung)
{
    const std::vector<Formelparameter> bisher = {{"A", {.start = 3, .unten = 0}}, {"tau", {.start = 7, .fest = true}}};
    const auto neu = Parameter_Abgleichen({"y0", "tau", "A2"}, bisher);
    ASSERT_EQ(neu.size(), 3u);
    EXPECT_EQ(neu[0], (Formelparameter{"y0", {}}));
    EXPECT_EQ(neu[1], bisher[1]);
    EXPECT_EQ(neu[2], (Formelparameter{"A2", {}}));

    // Too few readings for the heuristic: the formula with the default starts.
    const auto& modell = *Katalogmodell_Finden("gauss");
    const std::vector<double> zwei = {1, 2};
    const auto wenig = Katalogeinstellung(modell, zwei, zwei);
    EXPECT_EQ(wenig.Ausdruck, "y0 + A*exp(-(x - xc)^2/(2*w^2))");
    EXPECT_EQ(wenig.Parameter, Parameter_Abgleichen({"y0", "A", "xc", "w"}, {}));
    // Readings that are no number are passed over: the peak is read from the others.
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i <= 40; ++i) {
        x.push_back(i * 0.25);
        y.push_back(i == 3 ? std::nan("") : 1 + 4 * std::exp(-std::pow(x.back() - 6, 2) / 2));
    }
    const auto gauss = Katalogeinstellung(modell, x, y);
    ASSERT_EQ(gauss.Parameter.size(), 4u);
    EXPECT_NEAR(gauss.Parameter[2].Vorgabe.start, 6, 0.5);
}

} // namespace
} // namespace fitwerk

namespace fitwerk {
namespace {

// Points no lab curve looks like still give every catalogue model finite start values
// to begin from (the dialog and the command line ask for them on any data).
TEST(Formelmodell, KatalogstartAufEntartetenDaten)
{
    const std::vector<std::vector<double>> xs = {{1, 1, 1}, {0, 0, 0, 0}, {-3, -2, -1}, {0, 1, 2}, {1, 2, 3}};
    const std::vector<std::vector<double>> ys = {{2, 2, 2}, {0, 0, 0, 0}, {-1, 5, -1}, {0, 0, 0}, {1e300, -1e300, 0}};
    for (const auto& modell : Modellkatalog())
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const Formeleinstellung e = Katalogeinstellung(modell, xs[i], ys[i]);
            for (const auto& p : e.Parameter)
                EXPECT_TRUE(std::isfinite(p.Vorgabe.start)) << modell.name << ' ' << i << ' ' << p.Name;
        }
}

} // namespace
} // namespace fitwerk
